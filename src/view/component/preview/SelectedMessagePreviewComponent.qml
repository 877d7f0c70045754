import QtQuick
import Kamro

// The selected card in full, drawn by the previewer of its kind; nothing without a card.
Loader {
    id: root

    property WallMessageVO selectedItem

    active: selectedItem !== null
    sourceComponent: {
        switch (selectedItem?.messageType ?? "") {
        case MessageType.TEXT:
            return textPreviewer;
        case MessageType.IMAGE:
            return imagePreviewer;
        case MessageType.VIDEO:
            return videoPreviewer;
        case MessageType.LINK:
            return linkPreviewer;
        case MessageType.POLL:
        case MessageType.REGPOLL:
            return pollPreviewer;
        default:
            return filePreviewer;
        }
    }

    Component {
        id: textPreviewer

        MessageTextPreviewer {}
    }

    Component {
        id: imagePreviewer

        MessageImagePreviewer {}
    }

    Component {
        id: videoPreviewer

        MessageVideoPreviewer {}
    }

    Component {
        id: linkPreviewer

        MessageLinkPreviewer {}
    }

    Component {
        id: pollPreviewer

        MessagePollPreviewer {}
    }

    Component {
        id: filePreviewer

        MessageFilePreviewer {}
    }

    Binding {
        target: root.item
        property: "selectedMessage"
        value: root.selectedItem
    }
}
