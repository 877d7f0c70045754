import Kamro

// A file card: its text, and the file, which a first tap downloads and a later one opens.
BaseMessageContentItemRenderer {
    id: root

    FileHolderComponent {
        objectName: "openFile"
        width: root.width
        selectedMessage: root.messageData
        onClicked: WallModel.openCardFile(root.messageData)
    }
}
