import QtQuick
import Kamro

// A screen with a menu that slides in from the left and pushes the content aside.
BaseView {
    id: root

    default property alias content: contentGroup.data
    property alias menuContent: menuGroup.panelContent
    property bool isMenuOpened: false
    // For a second after a swipe has closed a panel.
    readonly property bool swiped: swipeCooldown.isRunning
    // How far a panel on the right has come in.
    property real rightExtent: 0

    // A press beside a panel, a swipe on it, or Escape.
    signal panelsDismissed

    function dismissBySwipe() {
        swipeCooldown.start(1000);
        panelsDismissed();
    }

    onPanelsDismissed: isMenuOpened = false

    Cooldown {
        id: swipeCooldown
    }

    Item {
        id: contentGroup

        x: menuGroup.extent - root.rightExtent
        width: root.width
        height: root.height
    }

    Scrim {
        objectName: "closePanels"
        opacity: Math.max(menuGroup.extent, root.rightExtent) / menuGroup.width
        visible: opacity > 0
        onPressed: root.panelsDismissed()
    }

    SidePanel {
        id: menuGroup

        objectName: "menuGroup"
        isOpened: root.isMenuOpened
        onSwipedAway: root.dismissBySwipe()
        onEscaped: root.panelsDismissed()
    }
}
