import QtQuick
import Kamro

// A card's preview picture: it covers its box, centred, with rounded corners, and is tapped as a whole.
MouseLongPressHolder {
    id: root

    property alias source: picture.source
    readonly property alias isReady: picture.isReady

    radius: StyleConst.IMAGE_CORNER_RADIUS

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.inset
        visible: !picture.isReady

        Icon {
            anchors.centerIn: parent
            visible: picture.hasFailed
            source: Icons.brokenImage
        }
    }

    Picture {
        id: picture

        anchors.fill: parent
        radius: Math.floor(StyleConst.IMAGE_CORNER_RADIUS)
    }
}
