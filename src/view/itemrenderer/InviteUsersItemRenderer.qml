import QtQuick
import QtQuick.Layouts
import Kamro

// A contact's row, which a tap chooses.
BaseButton {
    id: root

    required property InviteUsersVO item
    readonly property bool isSelected: item?.isSelected ?? false

    objectName: "toggle"
    implicitHeight: StyleConst.USER_RENDERER_HEIGHT
    leftPadding: StyleConst.INVITE_USER_RENDERER_PADDING_LEFT
    rightPadding: StyleConst.INVITE_USER_RENDERER_PADDING_RIGHT
    text: item?.compositeName ?? ""
    cornerRadius: 0
    upBgColor: isSelected ? Theme.selection : Theme.clear
    Accessible.role: Accessible.CheckBox
    Accessible.checked: isSelected

    contentItem: RowLayout {
        spacing: StyleConst.INVITE_USER_RENDERER_HORIZONTAL_GAP

        UserWallIcon {
            userAvatar: root.item?.avatar ?? ""
        }

        AppLabel {
            text: root.text
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            Accessible.ignored: true
            Layout.fillWidth: true
        }

        SecondaryLabel {
            visible: root.item?.email === ""
            text: Texts.get("InviteUsersFromContactsView.noEmail")
        }

        Icon {
            source: root.isSelected ? Icons.checkBox : Icons.checkBoxBlank
        }
    }
}
