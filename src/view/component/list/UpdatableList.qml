import QtQuick
import QtQuick.Templates as T
import Kamro

// A grid of tiles that asks for a reload when it is pulled down by a fifth of its height and let go, or on F5.
GridView {
    id: root

    property alias emptyText: emptyLabel.text
    property string hindDown: Texts.get("UpdatableList.pull")
    property string hindUp: Texts.get("UpdatableList.release")
    readonly property real pull: -verticalOvershoot / height
    // Armed only by a pull that crosses the second threshold outwards from between the two, so one jump past
    // both shows the first hint and asks for nothing yet.
    property bool isArmed: false
    property bool isHinting: false
    property real lastPull: 0

    signal updateRequested

    onPullChanged: {
        const before = lastPull;
        lastPull = pull;
        if (!dragging)
            return;
        if (pull > 0.1 && before <= 0.1)
            showHint(true, false);
        else if (pull > 0.2 && before <= 0.2)
            showHint(true, true);
        else if (pull <= 0.2 && before > 0.2)
            showHint(true, false);
        else if (pull <= 0.1 && before > 0.1)
            showHint(false, false);
    }

    function showHint(isShown: bool, isArming: bool) {
        isArmed = isArming;
        isHinting = isShown;
        if (isShown)
            fadeIn.restart();
    }

    clip: true
    currentIndex: -1
    keyNavigationEnabled: false
    boundsBehavior: Flickable.DragOverBounds
    flickableDirection: Flickable.VerticalFlick
    T.ScrollBar.vertical: ThinScrollBar {}
    onDragEnded: {
        if (isArmed)
            updateRequested();
        showHint(false, false);
    }
    onDragStarted: showHint(false, false)

    Shortcut {
        sequence: "F5"
        enabled: root.visible
        onActivated: root.updateRequested()
    }

    FocusFollower {
        flickable: root
    }

    EmptyListLabel {
        id: emptyLabel

        visible: root.count === 0
    }

    Row {
        id: hint

        x: Math.round((root.width - width) / 2)
        y: Math.round((-root.verticalOvershoot - height) / 2)
        visible: root.isHinting
        spacing: 8

        Icon {
            source: Icons.pullDown
            size: 18
            rotation: root.isArmed ? 180 : 0
        }

        AppLabel {
            text: root.isArmed ? root.hindUp : root.hindDown
            color: Theme.secondaryInk
        }
    }

    NumberAnimation {
        id: fadeIn

        target: hint
        property: "opacity"
        from: 0
        to: 1
        duration: 500
    }
}
