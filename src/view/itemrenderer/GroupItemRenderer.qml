import QtQuick
import Kamro

// A space's row in the spaces menu.
BaseButton {
    id: root

    required property WallGroupVO item
    property bool isSelected: false

    signal groupSettingsChangingCalled

    objectName: "navigateToSpace"
    implicitHeight: 40
    text: item?.groupId === 0 ? Texts.get("mobile.communitiesSpacesMenu.mainSpace") : item?.groupName ?? ""
    upBgColor: isSelected ? ColorConstants.COMMUNITY_SPACE_RENDERER_SELECTED_COLOR : Theme.clear
    downBgColor: isSelected ? upBgColor : ColorConstants.COMMUNITY_SPACE_RENDERER_DOWN_COLOR
    Accessible.selected: isSelected

    AppLabel {
        anchors.verticalCenter: parent.verticalCenter
        width: badge.visible ? badge.x : root.width - 25
        leftPadding: StyleConst.SPACES_RENDERER_TEXT_PADDING
        rightPadding: leftPadding
        opacity: 0.75
        text: root.text
        color: ColorConstants.COMMUNITY_SPACE_RENDERER_TEXT_COLOR
        maximumLineCount: 1
        horizontalAlignment: Text.AlignLeft
        Accessible.ignored: true
    }

    BadgeIcon {
        id: badge

        objectName: "unread"
        anchors.verticalCenter: parent.verticalCenter
        x: root.width - 29 - width
        width: Math.max(30, implicitWidth)
        count: root.item?.badgeCount ?? 0
        fontSize: 13
        color: root.isSelected ? Theme.badge : Theme.panelRaised
    }

    // The icon's right edge lies 4 inside the row; the target around it is larger.
    PanelIconButton {
        objectName: "changeSpace"
        anchors.verticalCenter: parent.verticalCenter
        x: root.width - 4 - (width + iconSize) / 2
        visible: PermissionUtil.canManageSpace(root.item)
        text: Texts.get("SpacesMenu.rename", root.text)
        iconSource: Icons.spaceSettingsIcon
        iconSize: 16
        onClicked: root.groupSettingsChangingCalled()
    }
}
