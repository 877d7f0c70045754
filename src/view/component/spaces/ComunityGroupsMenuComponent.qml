pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kamro

// The spaces menu: the open room, and its spaces with their unread counts. It only asks; the screen acts.
ColumnLayout {
    id: root

    property RoomVO room

    signal navigateToSpace(WallGroupVO space)
    signal changeSpace(WallGroupVO space)
    signal addNewSpace
    signal editRoom

    spacing: 0

    RowLayout {
        spacing: 0
        Layout.margins: 14
        Layout.leftMargin: StyleConst.SPACES_LAYOUT_PADDING_LR
        Layout.rightMargin: 4

        MaskedIconImage {
            maskedSource: root.room?.imageSource ?? null
            Layout.preferredWidth: StyleConst.SPACES_ROOM_ICON_WH
            Layout.preferredHeight: StyleConst.SPACES_ROOM_ICON_WH
        }

        EmojiLabel {
            objectName: "courseName"
            text: root.room?.courseName ?? ""
            color: Theme.lightInk
            font.pixelSize: 16
            font.bold: true
            maximumLineCount: 2
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            Layout.leftMargin: 12
        }

        PanelIconButton {
            objectName: "editRoom"
            visible: PermissionUtil.isRoomOwner(root.room)
            text: Texts.get("communitiesSpacesCallout.editSpace")
            iconSource: Icons.comunitySettingIcon
            iconSize: 22
            onClicked: root.editRoom()
        }
    }

    PanelSeparator {}

    RowLayout {
        Layout.leftMargin: StyleConst.SPACES_LAYOUT_PADDING_LR + StyleConst.SPACES_RENDERER_TEXT_PADDING
        Layout.rightMargin: 4

        PanelHeading {
            text: Texts.get("SpacesMenu.spaces")
            Layout.fillWidth: true
        }

        PanelIconButton {
            objectName: "addNewSpace"
            text: Texts.get("EditSpaceView.newSpace")
            iconSource: Icons.addNewSpaceIcon
            onClicked: root.addNewSpace()
        }
    }

    BaseList {
        id: groupsList

        objectName: "groupsList"
        model: root.room?.groups ?? null
        spacing: StyleConst.SPACES_LIST_VERTICAL_GAP
        leftMargin: StyleConst.SPACES_LAYOUT_PADDING_LR
        rightMargin: leftMargin
        bottomMargin: spacing
        Layout.fillWidth: true
        Layout.fillHeight: true

        delegate: GroupItemRenderer {
            width: groupsList.width - groupsList.leftMargin - groupsList.rightMargin
            isSelected: item === root.room?.currentGroup
            onClicked: {
                if (!isSelected)
                    root.navigateToSpace(item);
            }
            onGroupSettingsChangingCalled: root.changeSpace(item)
        }
    }
}
