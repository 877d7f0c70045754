import QtQuick
import QtQuick.Layouts
import Kamro

// A file card: its text, and the file, which a tap downloads and then opens.
BaseMessagePreviewer {
    id: root

    readonly property Item fileGroup: holder
    property alias fileHolder: holder

    function openHolder() {
        openFile();
    }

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

    FileHolderComponent {
        id: holder

        objectName: "openFile"
        selectedMessage: root.selectedMessage
        Layout.fillWidth: true
        onClicked: root.openHolder()
    }
}
