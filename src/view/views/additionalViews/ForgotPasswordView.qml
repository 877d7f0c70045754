import QtQuick
import QtQuick.Layouts
import Kamro

// Asks for the address of an account, to send its password there.
BaseView {
    id: root

    required property PassRemindViewVO viewState

    function onBackButton() {
        viewState.goBack();
    }

    bgColor: Theme.surface

    ActionBar {
        id: bar

        title: Texts.get("ForgotPasswordView.title")
        onBackRequested: root.onBackButton()
    }

    FormColumn {
        anchors.fill: parent
        anchors.topMargin: bar.height

        Icon {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 6
            size: 72
            source: LoginAssets.REGISTER_LOGO_ICON
        }

        AppLabel {
            Layout.fillWidth: true
            Layout.margins: 8
            text: Texts.get("ForgotPasswordView.explanation")
            color: Theme.secondaryInk
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        EmailInput {
            id: remindEmailInput

            objectName: "remindEmail"
            Layout.fillWidth: true
            text: root.viewState.remindEmail
            onTextEdited: root.viewState.remindEmail = text
            onAccepted: root.viewState.remindPassword()
        }

        AuthenticateButtonSkin {
            objectName: "remindPassword"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: Texts.get("ForgotPasswordView.send")
            onClicked: root.viewState.remindPassword()
        }
    }

    InitialFocus {
        target: remindEmailInput
    }
}
