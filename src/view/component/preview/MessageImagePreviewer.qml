import QtQuick
import QtQuick.Layouts
import Kamro

// A picture card: the picture, which opens in the viewer, above the text.
BaseMessagePreviewer {
    id: root

    readonly property Item imageGroup: picture
    property alias stillOverlay: picture.data

    messageLabel: label
    isMessageCollapsible: true

    MouseLongPressHolder {
        id: picture

        objectName: "openFile"
        implicitHeight: Math.min(StyleConst.MAX_IMAGE_HEIGHT * 1.6, width * 0.62)
        radius: StyleConst.IMAGE_CORNER_RADIUS
        Accessible.name: Texts.get("CardDetailsView.openPicture")
        Layout.fillWidth: true
        onClicked: root.openFile()

        Picture {
            objectName: "image"
            anchors.fill: parent
            source: root.selectedMessage?.previewLink ?? ""
            radius: StyleConst.IMAGE_CORNER_RADIUS
            defaultSource: Icons.brokenImage
        }
    }

    LinkTextField {
        id: label

        objectName: "messageLabel"
        source: root.shownMessageText
        maximumLineCount: root.maxMessageTextLines
        horizontalAlignment: root.isRTL ? Text.AlignRight : Text.AlignLeft
        Layout.fillWidth: true
    }
}
