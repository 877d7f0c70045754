import QtQuick
import QtQuick.Layouts
import Kamro

// A poll or a task: its question in a box, and its picture if it has one, which opens in the viewer.
BaseMessageContentItemRenderer {
    id: root

    readonly property bool isTask: messageData?.isRegularPoll ?? false

    textLabel.visible: false

    Rectangle {
        width: root.width
        height: pollRow.implicitHeight + 16
        radius: Theme.radius
        color: Theme.inset

        RowLayout {
            id: pollRow

            anchors.fill: parent
            anchors.margins: 8
            spacing: 10

            Icon {
                source: root.isTask ? FilesAssets.ROUND_TASK_ICON : FilesAssets.ROUND_POLL_ICON
                size: 36
            }

            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true

                AppLabel {
                    objectName: "question"
                    text: (root.messageData?.question ?? "").slice(0, 600)
                    font.bold: true
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    Layout.fillWidth: true
                }

                SecondaryLabel {
                    text: Texts.get(root.isTask ? "MessagePollItemRenderer.task" : "MessagePollItemRenderer.poll")
                    Layout.fillWidth: true
                }
            }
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
