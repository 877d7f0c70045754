import QtQuick
import QtQuick.Layouts
import Kamro

// A text comment, with its links and emoji.
BaseCommentContentItemRenderer {
    id: root

    LinkTextField {
        objectName: "messageTextLabel"
        source: root.commentData?.messageText ?? ""
        color: root.textColor
        linkColor: root.textColor === StyleConst.OWN_MESSAGE_TEXT_COLOR ? root.textColor : "#0000FF"
        horizontalAlignment: root.isRTL ? Text.AlignRight : Text.AlignLeft
        Layout.maximumWidth: root.contentMaxWidth
        Layout.alignment: root.isRTL ? Qt.AlignRight : Qt.AlignLeft
    }
}
