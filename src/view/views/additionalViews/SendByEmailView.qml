import QtQuick
import QtQuick.Layouts
import Kamro

// Takes the addresses that invitations are to go to.
BaseView {
    id: root

    required property SendByEmailStateVO viewState

    function send() {
        viewState.inviteUsers(viewState.emailsList);
    }

    function onBackButton() {
        viewState.goBack();
    }

    bgColor: Theme.surface

    ActionBar {
        id: bar

        title: Texts.get("SendByEmailView.title")
        onBackRequested: root.callBackButtonHandler()
    }

    FormColumn {
        anchors.fill: parent
        anchors.topMargin: bar.height
        padding: 20

        Icon {
            source: InviteAssets.INVITE_POPUP_EMAIL_ICON
            size: 80
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 8
        }

        FormHint {
            text: Texts.get("SendByEmailView.explanation")
            Layout.bottomMargin: 8
        }

        EmailsTextArea {
            id: textArea

            focus: true
            text: root.viewState.emailsList
            onTextEdited: root.viewState.emailsList = text
            onAccepted: root.send()
        }

        SimpleLabelButtonSkin {
            objectName: "inviteUsers"
            enabled: textArea.text !== ""
            text: Texts.get("SendByEmailView.send")
            Layout.fillWidth: true
            onClicked: root.send()
        }
    }

    InitialFocus {
        target: textArea
    }
}
