import QtQuick
import Kamro

// What can be done with the selected card. It copies by itself and asks before a delete; every other
// action is a signal for the screen that holds it. Each time it shows, it asks whether the card is muted.
Callout {
    id: root

    readonly property CardsListViewVO wall: WallModel.cardsListViewVO
    readonly property WallMessageVO card: wall.selectedWallMessage
    readonly property RoomVO room: RoomsModel.roomListViewVO.selectedRoom
    readonly property bool isMessageOwner: PermissionUtil.isMessageOwner(card)
    readonly property bool isRoomOwner: PermissionUtil.isRoomOwner(room)
    readonly property bool isPoll: card?.isPoll ?? false
    // Shown on a card's details, where a poll's owner may open it to votes again.
    property bool isCommentsState: false
    readonly property bool isShowVoteAction: isCommentsState && isPoll && isMessageOwner
    readonly property bool isUserHasMessageActions: PermissionUtil.canChangeCard(room, card)
    readonly property bool isMuted: Math.trunc(card?.muteStatus ?? 0) > 0

    signal changeMuteStatus
    signal revote
    signal previewFile
    signal editCard
    signal changePublicStatus
    signal removeCard
    signal cancel

    objectName: "cardActionCallout"
    title: Texts.get("SelectedCardActionCallout.title")
    onOpened: wall.getMuteStatus()
    // A card that goes, as one that another member deleted does, takes its menu with it.
    onCardChanged: {
        if (!card)
            close();
    }

    MenuButtonSkin {
        objectName: "changeMuteStatus"
        text: Texts.get(root.isMuted ? "SelectedCardActionCallout.unmute" : "SelectedCardActionCallout.mute")
        iconSource: root.isMuted ? Icons.unmute : Icons.mute
        onClicked: root.changeMuteStatus()
    }

    MenuButtonSkin {
        objectName: "revote"
        visible: root.isShowVoteAction
        text: Texts.get("SelectedCardActionCallout.revote")
        iconSource: Icons.history
        onClicked: root.revote()
    }

    MenuButtonSkin {
        objectName: "previewFile"
        visible: PermissionUtil.hasFile(root.card)
        text: Texts.get("SelectedCardActionCallout.preview")
        iconSource: Icons.preview
        onClicked: root.previewFile()
    }

    MenuButtonSkin {
        objectName: "copyCardText"
        visible: (root.card?.longDescription ?? "") !== ""
        text: Texts.get("SelectedCardActionCallout.copy")
        iconSource: Icons.copy
        onClicked: {
            root.wall.copyCardText();
            root.cancel();
        }
    }

    MenuButtonSkin {
        objectName: "editCard"
        visible: PermissionUtil.canEditCard(root.card)
        text: Texts.get("SelectedCardActionCallout.edit")
        iconSource: Icons.edit
        onClicked: root.editCard()
    }

    MenuButtonSkin {
        objectName: "changePublicStatus"
        visible: root.isUserHasMessageActions
        text: Texts.get(root.card?.publicStatus === "0" ? "SelectedCardActionCallout.makePublic" : "SelectedCardActionCallout.makePrivate")
        iconSource: root.card?.publicStatus === "0" ? Icons.makePublic : Icons.makePrivate
        onClicked: root.changePublicStatus()
    }

    MenuButtonSkin {
        objectName: "removeCard"
        visible: root.isUserHasMessageActions
        isDestructive: true
        text: Texts.get("SelectedCardActionCallout.delete")
        iconSource: Icons.remove
        onClicked: {
            root.close();
            PopupUtil.showDialog(Texts.get("SelectedCardActionCallout.removeMessageAlert"), () => root.removeCard());
        }
    }

    MenuButtonSkin {
        objectName: "cancel"
        text: Texts.get("BaseRoundWiteMobilePopup.button.cancel")
        iconSource: Icons.close
        onClicked: root.cancel()
    }
}
