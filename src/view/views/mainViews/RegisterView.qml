import QtQuick
import QtQuick.Layouts
import Kamro

BaseLoginView {
    id: root

    required property RegisterViewVO viewState

    function runRegisterInKamro() {
        closeKeyboard();
        viewState.registerNewUser();
    }

    loginState: viewState
    title: Texts.get("RegisterView.title")

    fields: [
        SimpleBorderNativeTextInputMobileSkin {
            objectName: "name"
            Layout.fillWidth: true
            prompt: Texts.get("RegisterView.name")
            iconSource: Icons.person
            text: root.viewState.name
            onTextEdited: root.viewState.name = text
            onAccepted: emailInput.forceActiveFocus()
        },
        EmailInput {
            id: emailInput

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
            onAccepted: root.runRegisterInKamro()
        },
        AuthenticateButtonSkin {
            objectName: "registerNewUser"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: Texts.get("RegisterView.register")
            onClicked: root.runRegisterInKamro()
        }
    ]
}
