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
        // Of the column's width, which is set before the column lays its parts out: a height taken from the
        // picture's own width would wait for a second pass, which only a text beneath it brings.
        implicitHeight: Math.min(StyleConst.MAX_IMAGE_HEIGHT * 1.6, parent.width * 0.62)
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
