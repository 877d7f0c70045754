import QtQuick
import QtQuick.Layouts
import Kamro

// Asks for a room's invite code.
BaseView {
    id: root

    required property JoinRoomViewVO viewState

    function onBackButton() {
        viewState.goBack();
    }

    bgColor: Theme.surface

    ActionBar {
        id: bar

        title: Texts.get("RoomsView.menu.joinRoom")
        onBackRequested: root.callBackButtonHandler()
    }

    FormColumn {
        anchors.fill: parent
        anchors.topMargin: bar.height
        padding: 20

        Icon {
            source: RoomAssets.JOIN_GROUP_ICON
            size: 80
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 8
        }

        TitleLabel {
            text: Texts.get("JoinRoomView.heading")
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }

        FormHint {
            text: Texts.get("JoinRoomView.explanation")
            Layout.bottomMargin: 8
        }

        JoinTextInputMobileSkin {
            id: joinCodeInput

            objectName: "joinRoomCode"
            focus: true
            text: root.viewState.joinRoomCode
            prompt: Texts.get("JoinRoomView.codePrompt")
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            Layout.fillWidth: true
            onTextEdited: root.viewState.joinRoomCode = text
            onAccepted: root.viewState.joinRoom()
        }

        SimpleLabelButtonSkin {
            objectName: "joinRoom"
            enabled: joinCodeInput.length > 0
            text: Texts.get("JoinRoomView.join")
            Layout.fillWidth: true
            onClicked: root.viewState.joinRoom()
        }
    }

    InitialFocus {
        target: joinCodeInput
    }
}
