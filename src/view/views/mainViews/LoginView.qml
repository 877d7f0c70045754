import QtQuick
import QtQuick.Layouts
import Kamro

BaseLoginView {
    id: root

    required property LoginViewVO viewState

    function runLoginViaKamro() {
        closeKeyboard();
        viewState.runLoginViaKamro();
    }

    loginState: viewState
    title: Texts.get("LoginView.title")

    fields: [
        EmailInput {
            Layout.fillWidth: true
            text: root.viewState.email
            onTextEdited: root.viewState.email = text
            onAccepted: passInput.forceActiveFocus()
        },
        PasswordInput {
            id: passInput

            Layout.fillWidth: true
            text: root.viewState.password
            onTextEdited: root.viewState.password = text
            onAccepted: root.runLoginViaKamro()
        },
        AuthenticateButtonSkin {
            objectName: "runLoginViaKamro"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: Texts.get("LoginView.login")
            onClicked: root.runLoginViaKamro()
        },
        LinkButtonSkin {
            objectName: "goToPassRemindView"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: -8
            Layout.bottomMargin: -4
            text: Texts.get("LoginView.forgot")
            onClicked: root.viewState.goToPassRemindView()
        }
    ]
}
