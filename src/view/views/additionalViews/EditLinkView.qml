import QtQuick
import QtQuick.Layouts
import Kamro

// Shares a link or a Google document, or changes a link card's address and text.
BaseCardEditorView {
    id: root

    required property LinkCardStateVO viewState
    readonly property bool isDocument: card?.type === MessageType.GOOGLE_LINK

    editor: viewState
    title: card ? Texts.get("mobile.mobileRoomView.wallComponent.controls." + card.newContentLabel + "_" + card.localeType + "_header") : ""
    sectionLabel: card ? Texts.get(isDocument ? "EditLinkView.addGoogleDocSectionHeaderText" : "EditLinkView.addLinkSectionHeaderText").toUpperCase() : ""
    descriptionPrompt: Texts.get("EditLinkView.descriptionPrompt")
    belowText: [
        FieldLabel {
            text: Texts.get(root.isDocument ? "EditLinkView.documentAddress" : "EditLinkView.address").toUpperCase()
        },

        SimpleBorderNativeTextInputMobileSkin {
            objectName: "link"
            text: root.card?.link ?? ""
            prompt: Texts.get(root.isDocument ? "EditLinkView.documentPrompt" : "EditLinkView.linkPrompt")
            iconSource: root.isDocument ? Icons.wallDriveIcon : Icons.wallLinkIcon
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            Layout.fillWidth: true
            onTextEdited: root.card.link = text
            onAccepted: root.viewState.save()
        }
    ]
}
