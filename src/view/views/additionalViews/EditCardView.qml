import QtQuick
import Kamro

// Writes a text card, or changes the text of one.
BaseCardEditorView {
    required property AlertCardStateVO viewState

    editor: viewState
    title: card ? Texts.get(isNew ? "EditCardView.newTextHeader" : "EditCardView.changeTextHeader") : ""
    sectionLabel: card ? Texts.get(isNew ? "EditCardView.addReminderSectionHeaderText" : "EditCardView.modifyYourMessage").toUpperCase() : ""
}
