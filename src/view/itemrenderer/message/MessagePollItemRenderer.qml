import QtQuick
import Kamro

// A poll or a task: its question in a box, and its picture if it has one, which opens in the viewer.
BaseMessageContentItemRenderer {
    id: root

    readonly property bool isTask: messageData?.isRegularPoll ?? false

    // The question shows in the box instead.
    textLabel.text: ""

    // Placed by hand: a layout would wrap the question only when it next lays out, and the row would grow
    // after the list had measured it.
    Rectangle {
        width: root.width
        height: Math.max(pollIcon.height, question.height + 2 + kind.height) + 16
        radius: Theme.radius
        color: Theme.inset

        Icon {
            id: pollIcon

            x: 8
            anchors.verticalCenter: parent.verticalCenter
            source: root.isTask ? FilesAssets.ROUND_TASK_ICON : FilesAssets.ROUND_POLL_ICON
            size: 36
        }

        EmojiLabel {
            id: question

            objectName: "question"
            x: pollIcon.x + pollIcon.width + 10
            y: (parent.height - height - 2 - kind.height) / 2
            width: parent.width - x - 8
            text: (root.messageData?.question ?? "").slice(0, 600)
            font.bold: true
            maximumLineCount: 3
        }

        SecondaryLabel {
            id: kind

            x: question.x
            y: question.y + question.height + 2
            width: question.width
            text: Texts.get(root.isTask ? "MessagePollItemRenderer.task" : "MessagePollItemRenderer.poll")
        }
    }

    RoundedGroupBitmapImage {
        id: imageGroup

        objectName: "openFile"
        width: root.width
        height: Math.min(300, Math.round(width * 0.5))
        visible: root.imageSource !== ""
        source: root.imageSource
        Accessible.name: Texts.get("MessageImageItemRenderer.open")
        onClicked: WallModel.openCardFile(root.messageData)
    }
}
