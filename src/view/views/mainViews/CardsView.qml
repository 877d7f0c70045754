pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kamro

// The wall of the open room's current space: its cards, oldest at the top, and the bar to write to it. The
// spaces slide in from the left and the members from the right. Every action goes to the wall's state.
UserMenuBaseView {
    id: root

    required property CardsListViewVO viewState
    readonly property RoomVO room: RoomsModel.roomListViewVO.selectedRoom
    readonly property WallGroupVO space: room?.currentGroup ?? null
    readonly property bool isGeneralSpace: (space?.groupId ?? 0) === 0
    readonly property bool isRoomOwner: PermissionUtil.isRoomOwner(room)
    readonly property bool isSpaceOwner: PermissionUtil.canManageSpace(space)
    readonly property string sentMessage: viewState.cardMessage
    readonly property bool showMessagesListActionContent: wallMessageList.count >= viewState.pageCardCount
        && !(space?.isFullHistoryLoaded ?? true)

    // Back closes the viewer, then a panel; from another space it leads to the main one, and from there out.
    function onBackButton() {
        if (WallModel.imagePreviewVO)
            WallModel.imagePreviewVO = null;
        else if (isMenuOpened || isUsersListOpened)
            panelsDismissed();
        else
            viewState.goBack();
    }

    // What was chosen in a panel happens once the panel has slid away.
    function afterPanels(action) {
        panelsDismissed();
        panelAction.start(action);
    }

    function showComments(card: WallMessageVO) {
        if (!card?.isInviteCard)
            viewState.goToCardDetails(card);
        else if (isGeneralSpace)
            viewState.inviteUsersToSpace();
        else
            openUsersList(false);
    }

    function showCardActions(card: WallMessageVO) {
        if (!card || card.isInviteCard)
            return;
        viewState.selectedWallMessage = card;
        cardActionCallout.open();
    }

    function openUsersList(load: bool) {
        isMenuOpened = false;
        isUsersListOpened = true;
        if (load)
            viewState.loadUsers();
    }
    bgColor: Theme.background
    // Emptied at sending, put back should the post fail, and the space's own text when another space shows.
    onSentMessageChanged: wallTextInputComponent.commentText = sentMessage
    onIsMenuOpenedChanged: viewState.isSpacesMenuOpened = isMenuOpened
    onIsUsersListOpenedChanged: viewState.isUsersMenuOpened = isUsersListOpened
    onSpaceChanged: viewState.followSpace()

    menuContent: Rectangle {
        anchors.fill: parent
        color: Theme.panel

        ComunityGroupsMenuComponent {
            anchors.fill: parent
            room: root.room
            onNavigateToSpace: space => root.afterPanels(() => root.viewState.navigateToSpace(space))
            onChangeSpace: space => root.afterPanels(() => root.viewState.changeSpace(space))
            onAddNewSpace: root.afterPanels(() => root.viewState.addNewSpace())
            onEditRoom: root.afterPanels(() => root.viewState.editRoom())
        }
    }

    usersListContent: Rectangle {
        anchors.fill: parent
        color: Theme.panel

        UsersListComponent {
            anchors.fill: parent
            room: root.room
            onInviteUsers: root.afterPanels(() => root.viewState.inviteUsersToSpace())
            onChangeUserSpaceStatus: user => root.viewState.changeUserSpaceStatus(user)
            onCreateOneToOneSpace: user => {
                if (!user)
                    return;
                PopupUtil.showDialogByClass(Texts.get("CardView.communitiesSpacesCallout.addOneToOneSpacePopupText", user.name), () => {
                    root.isUsersListOpened = false;
                    root.viewState.createOneToOneSpace(user);
                }, null, "OneToOneSpaceCreatingDialog");
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBar {
            id: bar

            title: root.room?.courseName ?? ""
            subtitle: root.isGeneralSpace ? Texts.get("mobile.communitiesSpacesMenu.mainSpace") : root.space?.groupName ?? ""
            onBackRequested: root.callBackButtonHandler()

            SimpleIconActionButtonSkin {
                objectName: "isMenuOpened"
                text: Texts.get("CardsView.spaces")
                iconSource: Icons.spaces
                count: Math.max(0, (root.room?.courseKind ?? 0) - (root.space?.badgeCount ?? 0))
                onClicked: {
                    root.isUsersListOpened = false;
                    root.isMenuOpened = !root.isMenuOpened;
                }
            }

            SimpleIconActionButtonSkin {
                objectName: "isUsersListOpened"
                text: Texts.get("CardsView.members")
                iconSource: Icons.usersMenuIcon
                onClicked: root.isUsersListOpened ? (root.isUsersListOpened = false) : root.openUsersList(true)
            }
        }

        UploadFilePreloader {}

        MobileActionList {
            id: wallMessageList

            objectName: "wallMessageList"
            model: root.space?.wallMessages ?? null
            spacing: 6
            topMargin: 6
            bottomMargin: 6
            leftMargin: 6
            rightMargin: 6
            emptyText: ApplicationModel.isAppBusy ? "" : Texts.get("CardsView.empty")
            // The user's own card is shown as it arrives, wherever they were reading.
            followsArrival: row => root.viewState.isOwnCardAt(row)
            Layout.fillWidth: true
            Layout.fillHeight: true

            delegate: BaseMessageItemRenderer {
                width: wallMessageList.width - wallMessageList.leftMargin - wallMessageList.rightMargin
                onShowComments: card => root.showComments(card)
                onMessageLongPress: card => root.showCardActions(card)
            }
        }

        Separator {
            Layout.fillWidth: true
        }

        WallTextInputComponent {
            id: wallTextInputComponent

            Layout.fillWidth: true
            // The state holds what is typed, so that a text that could not be posted comes back ahead of it.
            onCommentEdited: root.viewState.cardMessage = commentText
            onSendComment: root.viewState.addTextCard()
        }

        CardActionsComponent {
            objectName: "cardActions"
            extendedView: true
            Layout.fillWidth: true
            onAddNoteInited: root.viewState.createTextMessage()
            onTakePhoto: root.viewState.createImageMessage(false)
            onTakeImage: root.viewState.createImageMessage(true)
            onTakeVideo: root.viewState.createVideoMessage()
            onAddRegPollInited: root.viewState.createPollMessage(true)
            onAddPollInited: root.viewState.createPollMessage(false)
            onAddGoogleLinkInited: root.viewState.createLinkMessage(true)
            onAddLinkInited: root.viewState.createLinkMessage(false)
        }
    }

    // Over the top of the list, once the reader has come up to the first card and while the space has older
    // cards to show.
    WhiteUpGreyDownStateButtonSkin {
        objectName: "loadOlderCards"
        anchors.horizontalCenter: parent.horizontalCenter
        y: wallMessageList.y + 12
        visible: root.showMessagesListActionContent && wallMessageList.contentY - wallMessageList.originY
            < wallMessageList.height / 2
        cornerRadius: height / 2
        text: Texts.get("CardsView.loadOlder")
        iconSource: Icons.history
        onClicked: root.viewState.loadOlderCards()
    }

    ImagePreviewComponent {
        anchors.fill: parent
        uploadContentStateVO: root.viewState
    }

    SelectedCardActionCallout {
        id: cardActionCallout

        onChangeMuteStatus: root.viewState.changeMuteStatus()
        onPreviewFile: {
            close();
            WallModel.openCardFile(root.viewState.selectedWallMessage);
        }
        onEditCard: {
            close();
            root.viewState.changeCard(root.viewState.selectedWallMessage);
        }
        onChangePublicStatus: {
            close();
            root.viewState.changePublicStatus();
        }
        onRemoveCard: root.viewState.removeCard()
        onCancel: close()
    }

    DelayedCall {
        id: panelAction

        delay: 500
        holder: root
    }

    LayoutTimer {
        objectName: "refreshTimer"
        delay: root.viewState.refreshDelay
        holder: root
        working: true
        onTriggered: root.viewState.reloadCardsForRoom()
    }
}
