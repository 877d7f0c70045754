import QtQuick
import QtQuick.Layouts
import Kamro

// A text card. The button is offered while the text is longer than 3 lines.
BaseMessagePreviewer {
    id: root

    messageLabel: label
    isMessageCollapsible: label.truncated || isMessageTextCut || !isMessageCollapsed

    LinkTextField {
        id: label

        objectName: "messageLabel"
        source: root.shownMessageText
        maximumLineCount: root.maxMessageTextLines
        horizontalAlignment: root.isRTL ? Text.AlignRight : Text.AlignLeft
        Layout.fillWidth: true
    }
}
