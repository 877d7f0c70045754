import QtQuick
import Kamro

// A picture of the picture sets, sharp at any size, in its own colours or in one `color`.
Item {
    id: root

    property string source
    property color color: Theme.clear
    property real size: Theme.iconSize

    implicitWidth: size
    implicitHeight: size

    Image {
        readonly property string tint: root.color.a > 0 ? "/" + String(root.color).slice(1) : ""

        anchors.centerIn: parent
        width: Math.min(root.width, root.height)
        height: width
        sourceSize.width: width
        source: root.source ? root.source + tint : ""
    }
}
