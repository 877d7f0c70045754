pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kamro

// One card in full, with its comment thread and a compose bar; for a poll that the user has not voted in, the
// vote form in place of the thread.
BaseView {
    id: root

    required property CardDetailStateVO viewState
    readonly property CardsListViewVO cardsData: WallModel.cardsListViewVO
    readonly property WallMessageVO selectedMessage: cardsData.selectedWallMessage
    readonly property RoomVO room: RoomsModel.roomListViewVO.selectedRoom
    readonly property bool isVoting: viewState.isPollVoteState && (selectedMessage?.isPoll ?? false)
    readonly property string roomTitle: !room ? "" : room.currentGroup.groupId === 0 ? room.courseName : room.currentGroup.groupName
    readonly property string kindTitle: !selectedMessage ? "" : Texts.get(selectedMessage.isRegularPoll ? "CardDetailsView.pollVoteView.taskHeader" : "CardDetailsView.pollVoteView.header")

    // The compose bar shows the state's text, which the save command empties and may put back, and which
    // follows the bar as the user types.
    readonly property string commentMessage: viewState.commentMessage

    function onBackButton() {
        if (WallModel.imagePreviewVO)
            WallModel.imagePreviewVO = null;
        else if (isVoting && PermissionUtil.isMessageOwner(selectedMessage))
            viewState.isPollVoteState = false;
        else
            viewState.goBack();
    }

    function sendComment() {
        viewState.commentMessage = composeBar.commentText;
        commentsList.isAwaitingOwnComment = composeBar.commentText.trim().length > 0;
        viewState.sendComment(composeBar.commentText);
    }

    objectName: "CardDetailsView"
    onCommentMessageChanged: composeBar.commentText = commentMessage
    onSelectedMessageChanged: viewState.followCard()
    bgColor: Theme.background

    ActionBar {
        id: bar

        title: root.isVoting || !root.room ? root.kindTitle : root.roomTitle
        subtitle: root.isVoting ? root.roomTitle : ""
        onBackRequested: root.callBackButtonHandler()

        SimpleIconActionButtonSkin {
            objectName: "cardActions"
            visible: !root.isVoting && root.selectedMessage !== null
            text: Texts.get("CardDetailsView.cardActions")
            iconSource: Icons.cardMenuIcon
            onClicked: cardActionCallout.open()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: bar.height
        spacing: 0

        CommentThread {
            id: commentsList

            // The user's own new comment is brought into view when it arrives, wherever they were reading.
            property bool isAwaitingOwnComment: false

            // Rows and the card above them take their sizes in the first moments; the thread then shows its end.
            Component.onCompleted: settledScroll.start(() => scrollToEnd(true))
            onCountChanged: {
                if (isAwaitingOwnComment) {
                    isAwaitingOwnComment = false;
                    scrollToEnd(true);
                }
            }
            onCommentLongPress: comment => {
                if (!comment)
                    return;
                root.viewState.selectedWallComment = comment;
                commentMenu.open();
            }
            visible: !root.isVoting
            model: root.selectedMessage?.commentsCollection ?? null
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Flickable {
            id: voteForm

            objectName: "pollVoteForm"
            visible: root.isVoting
            clip: true
            contentHeight: voteColumn.implicitHeight + 2 * StyleConst.VOTE_COMPONENT_LAYOUT_PADDING
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.fillHeight: true

            Rectangle {
                width: voteForm.width
                height: Math.max(voteForm.height, voteForm.contentHeight)
                color: StyleConst.VOTE_COMPONENT_BG_COLOR
            }

            ColumnLayout {
                id: voteColumn

                x: StyleConst.VOTE_COMPONENT_LAYOUT_PADDING
                y: StyleConst.VOTE_COMPONENT_LAYOUT_PADDING
                width: voteForm.width - 2 * x
                spacing: StyleConst.VOTE_COMPONENT_LAYOUT_GAP

                LinkTextField {
                    source: root.selectedMessage?.pollVO.question ?? ""
                    font.pixelSize: Theme.titleSize
                    font.bold: true
                    Layout.fillWidth: true
                }

                Picture {
                    visible: (root.selectedMessage?.meadiaName ?? "").length > 0
                    source: visible ? root.selectedMessage.downloadingLink : ""
                    radius: StyleConst.IMAGE_CORNER_RADIUS
                    implicitHeight: Math.min(StyleConst.MAX_IMAGE_HEIGHT * 1.6, width * 0.62)
                    Layout.fillWidth: true
                }

                SecondaryLabel {
                    text: Texts.get(root.selectedMessage?.aMultiAnswers ?? false ? "CardDetailsView.voteHintMultiple" : "CardDetailsView.voteHint")
                    Layout.fillWidth: true
                }

                Repeater {
                    id: dataGroup

                    model: root.isVoting ? root.selectedMessage.pollVO.pollVotes : null

                    MobilePollItemRenderer {
                        required property VoteVO item
                        required property int index

                        vote: item
                        itemIndex: index
                        Layout.fillWidth: true
                        onChangePollAnswer: answer => root.selectedMessage.pollVO.changeAnswer(answer, !answer.selected)
                    }
                }
            }
        }

        UploadFilePreloader {
            Layout.fillWidth: true
        }

        ShadowContainer {
            visible: !root.isVoting
            color: Theme.surface
            shadowAngle: 270
            implicitHeight: composeColumn.implicitHeight
            Layout.fillWidth: true

            ColumnLayout {
                id: composeColumn

                anchors.fill: parent
                spacing: 0

                WallTextInputComponent {
                    id: composeBar

                    prompt: Texts.get("CardDetailsView.commentPrompt")
                    Layout.fillWidth: true
                    Layout.leftMargin: 4
                    onCommentEdited: root.viewState.commentMessage = commentText
                    onSendComment: root.sendComment()
                }

                CardActionsComponent {
                    Layout.leftMargin: 4
                    onTakeImage: root.viewState.uploadNewImage(true)
                    onTakePhoto: root.viewState.uploadNewImage(false)
                    onTakeVideo: root.viewState.uploadNewVideo()
                }
            }
        }

        SimpleLabelButtonSkin {
            objectName: "changePollAnswer"
            visible: root.isVoting
            text: Texts.get("CardDetailsView.vote")
            implicitHeight: StyleConst.VOTE_BUTTON_HEIGHT
            Layout.fillWidth: true
            Layout.margins: StyleConst.VOTE_COMPONENT_LAYOUT_PADDING
            onClicked: root.viewState.changePollAnswer()
        }
    }

    SelectedCardActionCallout {
        id: cardActionCallout

        isCommentsState: true
        onChangeMuteStatus: root.cardsData.changeMuteStatus()
        onPreviewFile: {
            close();
            WallModel.openCardFile(root.selectedMessage);
        }
        onChangePublicStatus: {
            close();
            root.cardsData.changePublicStatus();
        }
        onRemoveCard: root.cardsData.removeCard(false)
        onRevote: {
            close();
            root.viewState.callAdminVote();
        }
        onEditCard: {
            close();
            root.cardsData.changeCard(root.selectedMessage);
        }
        onCancel: close()
    }

    SelectedCommentActionCallout {
        id: commentMenu

        onCancel: close()
        onChange: {
            close();
            root.viewState.changeComment(root.viewState.selectedWallComment);
        }
        onRemove: {
            close();
            PopupUtil.showDialog(Texts.get("CardDetailsView.removeCommentAlert"), () => root.viewState.deleteComment());
        }
    }

    ImagePreviewComponent {
        anchors.fill: parent
        z: 1
        uploadContentStateVO: root.viewState
    }

    DelayedCall {
        id: settledScroll

        holder: root
        delay: 800
    }

    LayoutTimer {
        holder: root
        delay: root.viewState.refreshDelay
        working: !root.isVoting
        onTriggered: root.viewState.loadComments(false, true)
    }
}
