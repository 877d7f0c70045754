import QtQuick
import Kamro

// What can be done with the comment pressed and held: anyone copies it, its author edits it, and its author and
// the room's owner delete it.
Callout {
    id: root

    readonly property CardDetailStateVO cardDetail: WallModel.cardsDetailViewVO
    readonly property WallCommentVO comment: cardDetail.selectedWallComment
    readonly property bool isCommentOwner: PermissionUtil.isCommentOwner(comment)
    readonly property bool isRoomOwner: PermissionUtil.isRoomOwner(RoomsModel.roomListViewVO.selectedRoom)

    signal change
    signal remove
    signal cancel

    function copyComment() {
        cardDetail.copyComment();
        cancel();
    }

    title: Texts.get("CardDetailsView.commentMenu")
    onClosed: cancel()

    MenuButtonSkin {
        objectName: "copyComment"
        text: Texts.get("CardDetailsView.copyComment")
        iconSource: Icons.copy
        onClicked: root.copyComment()
    }

    MenuButtonSkin {
        objectName: "editComment"
        visible: root.isCommentOwner
        text: Texts.get("CardDetailsView.editComment")
        iconSource: Icons.edit
        onClicked: root.change()
    }

    MenuButtonSkin {
        objectName: "deleteComment"
        visible: PermissionUtil.canDeleteComment(root.comment, RoomsModel.roomListViewVO.selectedRoom)
        isDestructive: true
        text: Texts.get("CardDetailsView.deleteComment")
        iconSource: Icons.remove
        onClicked: root.remove()
    }

    MenuButtonSkin {
        objectName: "cancel"
        text: Texts.get("CardDetailsView.cancel")
        iconSource: Icons.close
        onClicked: root.cancel()
    }
}
