import QtQuick
import QtQuick.Layouts
import Kamro

// What the card editors share: a title bar with the save button, then whatever the kind of card adds (its
// picture, its address), a caption with the card's text, and the switch that notifies the members of a new
// card.
BaseView {
    id: root

    property BaseCardStateVO editor
    readonly property MessageChangeVO card: editor?.changingCardVO ?? null
    readonly property bool isNew: card?.isNewMessage ?? true
    property string title
    property string sectionLabel
    property string descriptionPrompt: Texts.get("BaseCardEditorView.descriptionPrompt")
    // Above the text, and below it.
    default property alias extras: extrasColumn.data
    property alias belowText: belowColumn.data

    function onBackButton() {
        editor.goBack();
    }

    bgColor: Theme.surface

    ActionBar {
        id: bar

        title: root.title
        onBackRequested: root.callBackButtonHandler()

        SimpleIconActionButtonSkin {
            objectName: "save"
            text: Texts.get(root.isNew ? "BaseCardEditorView.save" : "BaseCardEditorView.saveChanges")
            iconSource: Icons.check
            enabled: root.card !== null && !WallModel.isCommentSending
            onClicked: root.editor.save()
        }
    }

    FormColumn {
        anchors.fill: parent
        anchors.topMargin: bar.height
        padding: 20

        ColumnLayout {
            id: extrasColumn

            visible: children.length > 0
            spacing: 12
            Layout.fillWidth: true
        }

        FieldLabel {
            text: root.sectionLabel
        }

        MultyLineTextAreaSkin {
            id: descriptionArea

            objectName: "description"
            prompt: root.descriptionPrompt
            minHeight: 3 * Theme.touchSize
            maxHeight: 8 * Theme.touchSize
            Layout.fillWidth: true
            // The editor's card stays for as long as its screen, so its text is read once.
            Component.onCompleted: showText(root.card?.description ?? "")
            onTextEdited: root.card.description = text
        }

        ColumnLayout {
            id: belowColumn

            visible: children.length > 0
            spacing: 12
            Layout.fillWidth: true
        }

        SwitchItem {
            objectName: "doNotification"
            visible: root.isNew
            label: Texts.get("BaseCardEditorView.doNotification")
            selected: root.card?.doNotification ?? false
            Layout.fillWidth: true
            onToggled: root.card.doNotification = selected
        }
    }

    InitialFocus {
        target: descriptionArea
    }
}
