import QtQuick
import QtQuick.Layouts
import Kamro

// What the comment editors share: a bar with back and save, and the text of the comment. Whatever the save
// leaves unsent stays in the text.
BaseView {
    id: root

    required property BaseCommentStateVO viewState
    readonly property ChangeCommentVO buffer: viewState.changingCommentVO
    property string title
    default property alias preview: previewRow.data
    property alias descriptionTextArea: descriptionTextArea

    function onBackButton() {
        viewState.goBack();
    }

    function onSaveClick() {
        viewState.save();
    }

    bgColor: Theme.surface

    ActionBar {
        id: bar

        title: root.title
        onBackRequested: root.callBackButtonHandler()

        SimpleIconActionButtonSkin {
            objectName: "save"
            text: Texts.get("EditCommentView.save")
            iconSource: Icons.check
            onClicked: root.onSaveClick()
        }
    }

    FormColumn {
        anchors.fill: parent
        anchors.topMargin: bar.height
        padding: 16

        ColumnLayout {
            id: previewRow

            visible: children.length > 0
            Layout.fillWidth: true
        }

        FieldLabel {
            text: Texts.get("EditCommentView.descriptionHeader")
        }

        MultyLineTextAreaSkin {
            id: descriptionTextArea

            objectName: "description"
            focus: true
            prompt: Texts.get("messageTextInputPrompt")
            minHeight: 130
            Layout.fillWidth: true
            // Read once, not bound: the save writes the text into the buffer as it goes out, with CR LF line
            // breaks, which the area would turn back into LF.
            Component.onCompleted: showText(root.buffer?.description ?? "")
            onTextEdited: {
                if (root.buffer)
                    root.buffer.description = text;
            }
            onAccepted: root.onSaveClick()
        }
    }

    InitialFocus {
        target: descriptionTextArea
    }
}
