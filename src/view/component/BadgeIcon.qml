import QtQuick
import Kamro

// A pill with a count, or with a word in its place. It hides while it has nothing to tell.
Rectangle {
    id: root

    property int count: 0
    property bool isHasNewMessages: false
    property string newMessagesText
    property bool isHide: false
    property int fontSize: 10

    implicitWidth: Math.max(height, Math.ceil(label.implicitWidth) + 10 + 2 * border.width)
    implicitHeight: 20
    visible: !isHide && (isHasNewMessages || count > 0)
    radius: height / 2
    color: Theme.countBadge
    border.width: 0

    AppLabel {
        id: label

        anchors.centerIn: parent
        text: root.isHasNewMessages ? root.newMessagesText : root.count
        color: Theme.lightInk
        font.pixelSize: root.fontSize
        font.bold: true
    }
}
