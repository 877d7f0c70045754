import QtQuick
import QtQuick.Layouts
import Kamro

// Names a new space, or renames one.
BaseView {
    id: root

    required property ChangeSpaceStateVO viewState
    readonly property bool isNew: (viewState.space?.groupId ?? 0) === 0

    function onBackButton() {
        viewState.goBack();
    }

    bgColor: Theme.surface

    ActionBar {
        id: bar

        title: Texts.get(root.isNew ? "EditSpaceView.newSpace" : "EditSpaceView.renameSpace")
        onBackRequested: root.callBackButtonHandler()

        SimpleIconActionButtonSkin {
            objectName: "saveSpace"
            text: Texts.get("EditRoomView.save")
            iconSource: Icons.check
            onClicked: root.viewState.saveSpace()
        }
    }

    FormColumn {
        anchors.fill: parent
        anchors.topMargin: bar.height
        padding: 20

        Icon {
            source: RoomAssets.SPACE_ICON
            size: 80
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 8
        }

        FormHint {
            text: Texts.get("EditSpaceView.explanation")
        }

        FieldLabel {
            text: Texts.get("EditRoomView.name")
        }

        SimpleBorderNativeTextInputMobileSkin {
            id: nameInput

            objectName: "groupName"
            focus: true
            text: root.viewState.space?.groupName ?? ""
            prompt: Texts.get("EditSpaceView.namePrompt")
            Layout.fillWidth: true
            onTextEdited: root.viewState.space.groupName = text
            onAccepted: root.viewState.saveSpace()
        }
    }

    InitialFocus {
        target: nameInput
    }
}
