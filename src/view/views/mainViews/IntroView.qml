import QtQuick
import QtQuick.Layouts
import Kamro

// The first screen of a first start: what Kamro is, and the ways in.
BaseView {
    id: root

    required property IntroViewVO viewState
    readonly property IntroModeVO mode: viewState.selectedIntroMode

    function onBackButton() {
        viewState.exitApplication();
    }

    bgColor: Theme.surface

    FormColumn {
        anchors.fill: parent
        fillsHeight: true

        Item {
            Layout.fillHeight: true
        }

        Icon {
            Layout.alignment: Qt.AlignHCenter
            size: 240
            source: root.mode.image
        }

        TitleLabel {
            Layout.fillWidth: true
            Layout.topMargin: 12
            text: root.mode.modeName
            font.pixelSize: 22
            horizontalAlignment: Text.AlignHCenter
        }

        AppLabel {
            Layout.fillWidth: true
            text: root.mode.description
            color: Theme.secondaryInk
            lineHeight: 1.2
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        Item {
            Layout.fillHeight: true
        }

        Separator {
            Layout.fillWidth: true
            Layout.bottomMargin: 12
        }

        AuthenticateButtonSkin {
            objectName: "goToLogin"
            Layout.fillWidth: true
            text: Texts.get("IntroView.login")
            onClicked: root.viewState.goToLogin()
        }

        WhiteUpGreyDownStateButtonSkin {
            objectName: "goToRegister"
            Layout.fillWidth: true
            text: Texts.get("IntroView.register")
            onClicked: root.viewState.goToRegister()
        }
    }
}
