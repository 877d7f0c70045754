import Kamro

// A link card: its text, and the link to open.
BaseMessageContentItemRenderer {
    id: root

    FileHolderComponent {
        objectName: "openLink"
        width: root.width
        selectedMessage: root.messageData
        onClicked: WallRowUtil.openLink(root.messageData)
    }
}
