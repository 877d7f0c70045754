import QtQuick
import Kamro

// A button that is only an icon. Its `text` is the name that a screen reader gives it.
BaseButton {
    id: root

    implicitWidth: Math.max(Theme.touchSize, iconSize)
    implicitHeight: Math.max(Theme.touchSize, iconSize)
    cornerRadius: Math.min(width, height) / 2

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            source: root.iconSource
            size: root.iconSize
            color: root.iconColor
        }
    }
}
