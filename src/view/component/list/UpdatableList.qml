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
    readonly property bool isArmed: pull > 0.2

    signal updateRequested

    clip: true
    currentIndex: -1
    keyNavigationEnabled: false
    boundsBehavior: Flickable.DragOverBounds
    flickableDirection: Flickable.VerticalFlick
    T.ScrollBar.vertical: ThinScrollBar {}
    onDragEnded: {
        if (isArmed)
            updateRequested();
    }
    onIsArmedChanged: {
        if (hint.visible)
            fadeIn.restart();
    }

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
        visible: root.pull > 0.1
        spacing: 8
        onVisibleChanged: {
            if (visible)
                fadeIn.restart();
        }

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
