import QtQuick
import QtQuick.Layouts
import Kamro

// A poll or a task: the question, its picture if it has one, the results and how many people voted.
BaseMessagePreviewer {
    id: root

    readonly property PollVO poll: selectedMessage?.pollVO ?? null

    messageText: poll?.question ?? ""
    messageLabel: question
    isMessageCollapsible: true

    LinkTextField {
        id: question

        objectName: "messageLabel"
        source: root.shownMessageText
        font.pixelSize: Theme.titleSize
        font.bold: true
        maximumLineCount: root.maxMessageTextLines
        horizontalAlignment: RTLHelper.isRTL(source) ? Text.AlignRight : Text.AlignLeft
        Layout.fillWidth: true
    }

    MouseLongPressHolder {
        objectName: "openFile"
        visible: (root.selectedMessage?.meadiaName ?? "").length > 0
        implicitHeight: Math.min(StyleConst.MAX_IMAGE_HEIGHT * 1.6, width * 0.62)
        radius: StyleConst.IMAGE_CORNER_RADIUS
        Accessible.name: Texts.get("CardDetailsView.openPicture")
        Layout.fillWidth: true
        onClicked: root.openFile()

        Picture {
            anchors.fill: parent
            source: parent.visible ? root.selectedMessage.downloadingLink : ""
            radius: StyleConst.IMAGE_CORNER_RADIUS
            defaultSource: Icons.brokenImage
        }
    }

    WallPollStatisticsComponent {
        poll: root.poll
        Layout.fillWidth: true
    }

    RowLayout {
        objectName: "votersCount"
        spacing: 4
        Accessible.role: Accessible.StaticText
        Accessible.name: count.text + " " + words.text
        Layout.fillWidth: true

        AppLabel {
            id: count

            text: root.poll?.userVotesCounts ?? 0
            font.family: "DejaVu Sans"
            font.bold: true
            Accessible.ignored: true
        }

        AppLabel {
            id: words

            text: Texts.get("CardDetailsView.votersCount")
            color: Theme.secondaryInk
            font.family: "DejaVu Sans"
            Accessible.ignored: true
            Layout.fillWidth: true
        }
    }
}
