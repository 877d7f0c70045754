pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kamro

// The members panel: who is in the current space, and who is not. It only asks; the screen acts.
ColumnLayout {
    id: root

    property RoomVO room
    readonly property WallGroupVO space: room?.currentGroup ?? null
    readonly property bool isGeneralSpace: space?.groupId === 0
    readonly property int inSpaceCount: room?.usersInSpace.count ?? 0

    signal inviteUsers
    signal changeUserSpaceStatus(UserVO user)
    signal createOneToOneSpace(UserVO user)

    spacing: 0

    CustomIconButtonSkin {
        objectName: "inviteUsers"
        implicitHeight: 56
        horizontalPadding: 15
        spacing: 15
        text: Texts.get("InviteUsersView.title")
        iconSource: Icons.inviteUsersIcon
        onClicked: root.inviteUsers()
    }

    PanelSeparator {}

    BaseList {
        id: usersList

        objectName: "usersList"
        emptyText: Texts.get("UsersList.empty")
        emptyTextColor: Theme.faintInk
        Layout.fillWidth: true
        Layout.fillHeight: true

        model: MembersModel {
            room: root.room
        }

        delegate: Column {
            id: row

            required property UserVO item
            required property int index
            readonly property bool isInSpace: index < root.inSpaceCount

            PanelHeading {
                width: usersList.width
                height: 40
                visible: row.index === 0 || row.index === root.inSpaceCount
                leftPadding: 12
                topPadding: 4
                text: !row.isInSpace ? Texts.get("UsersList.outOfSpace", usersList.count - root.inSpaceCount)
                    : Texts.get(root.isGeneralSpace ? "UsersList.inRoom" : "UsersList.inSpace", root.inSpaceCount)
            }

            UserRenderer {
                width: usersList.width
                member: row.item
                space: root.space
                isInSpace: row.isInSpace
                onUserSpaceStatusChanged: root.changeUserSpaceStatus(member)
                onClicked: {
                    if (PermissionUtil.canOpenOneToOne(member))
                        root.createOneToOneSpace(member);
                }
            }
        }
    }
}
