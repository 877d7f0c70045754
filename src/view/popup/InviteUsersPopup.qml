import QtQuick
import QtQuick.Layouts
import Kamro

// Takes the addresses to invite without leaving the screen beneath.
BasePopup {
    id: root

    function send() {
        const emails = textArea.text;
        if (emails === "")
            return PopupUtil.showAlert(Texts.get("InviteUsersView.emptyEmails"));
        const invitation = WallModel.inviteUserStateVO;
        popup.removePopup();
        invitation.inviteUsers(emails);
    }

    implicitWidth: 300
    implicitHeight: form.contentHeight
    initialFocusComponent: textArea

    InputBlocker {}

    Connections {
        target: root.parent as Scrim

        function onPressed() {
            root.popup.removePopup();
        }
    }

    FormColumn {
        id: form

        anchors.fill: parent

        Icon {
            source: InviteAssets.INVITE_POPUP_EMAIL_ICON
            size: 48
            Layout.alignment: Qt.AlignHCenter
        }

        EmailsTextArea {
            id: textArea

            onAccepted: root.send()
        }

        SimpleLabelButtonSkin {
            objectName: "inviteUsers"
            text: Texts.get("SendByEmailView.send")
            Layout.fillWidth: true
            onClicked: root.send()
        }
    }
}
