import QtQuick
import Kamro

// The avatar of a person, or the mark of a poll or a task in its place.
Picture {
    property string userAvatar
    property bool isUser: true
    property string defaultIconSource
    property bool isRoundMask: true
    property real size: 42

    implicitWidth: size
    implicitHeight: size
    source: isUser ? userAvatar : ""
    defaultSource: defaultIconSource || UserAssets.DEFAULT_MALE_ICON
    radius: isRoundMask ? width / 2 : StyleConst.IMAGE_CORNER_RADIUS
}
