import QtQuick
import QtQuick.Layouts
import Kamro

// The open room's invite code, and the ways to send an invitation.
BaseView {
    id: root

    required property InviteUserStateVO viewState
    readonly property RoomVO room: RoomsModel.roomListViewVO.selectedRoom
    readonly property string inviteCode: room?.inviteCode ?? ""

    function onBackButton() {
        viewState.goBack();
    }

    bgColor: Theme.surface

    ActionBar {
        id: bar

        title: Texts.get("InviteUsersView.title")
        subtitle: root.room?.courseName ?? ""
        onBackRequested: root.callBackButtonHandler()
    }

    FormColumn {
        anchors.fill: parent
        anchors.topMargin: bar.height
        padding: 20

        Icon {
            source: InviteAssets.INVITE_VIEW_ICON
            size: 160
            Layout.alignment: Qt.AlignHCenter
        }

        TitleLabel {
            text: Texts.get("InviteUsersView.heading")
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }

        FormHint {
            text: Texts.get(root.inviteCode ? "InviteUsersView.explanation" : "InviteUsersView.noCode")
        }

        InviteCodeComponent {
            objectName: "inviteCode"
            code: root.inviteCode
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 12
        }

        SimpleLabelButtonSkin {
            objectName: "copyInviteCode"
            enabled: root.inviteCode !== ""
            text: Texts.get("InviteUsersView.copy")
            iconSource: justCopied.isRunning ? Icons.check : Icons.copy
            iconSize: 20
            iconColor: Theme.lightInk
            Layout.fillWidth: true
            onClicked: {
                root.viewState.copyInviteCode();
                justCopied.start(2000);
            }
        }

        WhiteUpGreyDownStateButtonSkin {
            objectName: "sendByEmail"
            text: Texts.get("SendByEmailView.title")
            iconSource: Icons.emailInputIcon
            iconSize: 20
            Layout.fillWidth: true
            onClicked: root.viewState.sendByEmail()
        }

        WhiteUpGreyDownStateButtonSkin {
            objectName: "inviteUsersFromContacts"
            text: Texts.get("InviteUsersFromContactsView.title")
            iconSource: Icons.contacts
            iconSize: 20
            Layout.fillWidth: true
            onClicked: root.viewState.inviteUsersFromContacts()
        }
    }

    Cooldown {
        id: justCopied
    }
}
