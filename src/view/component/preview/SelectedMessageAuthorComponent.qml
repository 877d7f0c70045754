import QtQuick
import QtQuick.Layouts
import Kamro

// Who posted the card shown, and when. A poll or a task shows its mark in place of the author's picture.
Rectangle {
    id: root

    property WallMessageVO selectedCard
    property bool showBottomSeparator: true

    implicitHeight: StyleConst.SELECTED_CARD_AUTHOR_COMPONENT_HEIGHT
    color: Theme.surface

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: StyleConst.SELECTED_CARD_LAYOUT_PADDING
        anchors.rightMargin: StyleConst.SELECTED_CARD_LAYOUT_PADDING
        spacing: StyleConst.SELECTED_CARD_LAYOUT_GAP

        UserWallIcon {
            readonly property bool isPoll: root.selectedCard?.isPoll ?? false

            isUser: !isPoll
            userAvatar: root.selectedCard?.user?.avatar ?? ""
            defaultIconSource: !isPoll ? "" : root.selectedCard.isRegularPoll ? FilesAssets.ROUND_TASK_ICON : FilesAssets.ROUND_POLL_ICON
            Accessible.ignored: true
        }

        ColumnLayout {
            spacing: 5
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter

            EmojiLabel {
                objectName: "authorLabel"
                text: root.selectedCard?.fullName ?? ""
                font.bold: true
                Layout.fillWidth: true
            }

            SecondaryLabel {
                objectName: "selectedCardPostDateLabel"
                text: root.selectedCard ? Texts.get("CardDetailsView.postedOn", CommentRowUtil.postedText(root.selectedCard.creationDate)) : ""
                maximumLineCount: 1
                Layout.fillWidth: true
            }
        }
    }

    Rectangle {
        visible: root.showBottomSeparator
        anchors.bottom: parent.bottom
        x: StyleConst.POLL_PREVIEWER_PADDING_LR
        width: parent.width - 2 * x
        height: 1
        color: Theme.line
        opacity: 0.75
    }
}
