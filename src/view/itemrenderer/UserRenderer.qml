import QtQuick
import QtQuick.Layouts
import Kamro

// A member's row in the members panel.
BaseButton {
    id: root

    property UserVO member
    property WallGroupVO space
    property bool isInSpace: true

    signal userSpaceStatusChanged

    objectName: "createOneToOneSpace"
    implicitHeight: StyleConst.USER_RENDERER_HEIGHT
    leftPadding: StyleConst.USER_RENDERER_PADDING_LEFT
    // The badge and the status button keep a gap from the inset.
    rightPadding: StyleConst.USER_RENDERER_PADDING_RIGHT + StyleConst.USER_RENDERER_HORIZONTAL_GAP
    text: member?.name ?? ""
    cornerRadius: 0
    downBgColor: ColorConstants.COMMUNITY_SPACE_RENDERER_DOWN_COLOR

    contentItem: RowLayout {
        spacing: StyleConst.USER_RENDERER_HORIZONTAL_GAP

        UserWallIcon {
            userAvatar: root.member?.avatar ?? ""
            opacity: root.isInSpace ? 1 : 0.6
        }

        AppLabel {
            text: root.text
            color: root.isInSpace ? Theme.lightInk : Theme.faintInk
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            Accessible.ignored: true
            Layout.fillWidth: true
        }

        PanelIconButton {
            objectName: "changeUserSpaceStatus"
            visible: PermissionUtil.canChangeStatus(root.space, root.member)
            text: Texts.get(root.isInSpace ? "UsersList.takeOut" : "UsersList.add", root.text)
            iconSource: root.isInSpace ? Icons.removeUserFromSpaceIcon : Icons.addUserToSpaceIcon
            iconSize: 16
            onClicked: root.userSpaceStatusChanged()
        }

        // Takes no room on anyone else's row.
        BadgeIcon {
            objectName: "admin"
            isHasNewMessages: PermissionUtil.isSpaceAdmin(root.space, root.member)
            newMessagesText: "ADMIN"
            color: StyleConst.USER_RENDERER_ADMIN_BADGE_COLOR
            Layout.preferredWidth: 47
        }
    }
}
