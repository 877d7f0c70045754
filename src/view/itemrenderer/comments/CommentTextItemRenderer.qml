import QtQuick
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
        // In whole pixels, as the text's own wrapping width; given here, so that its height is known at once.
        width: Math.min(Math.ceil(implicitWidth), root.contentMaxWidth)
        x: root.isRTL ? root.width - width : 0
    }
}
