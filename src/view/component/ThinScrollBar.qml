import QtQuick
import QtQuick.Templates as T
import Kamro

// A scroll bar that shows while its view moves or the pointer is over it.
T.ScrollBar {
    id: root

    implicitWidth: 8
    padding: 2
    minimumSize: 0.06
    hoverEnabled: true
    visible: size < 1

    contentItem: Rectangle {
        radius: width / 2
        color: Theme.faintInk
        opacity: root.active ? 1 : 0

        Behavior on opacity {
            NumberAnimation {}
        }
    }
}
