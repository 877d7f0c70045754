import QtQuick
import QtQuick.Layouts
import Kamro

// Changes the text of a file card or of a shared document.
BaseCardEditorView {
    id: root

    required property FileCardStateVO viewState
    readonly property int mediaKind: Number(card?.mediaKind ?? 0)

    editor: viewState
    title: Texts.get("EditFileView.changeHeader")
    sectionLabel: Texts.get("EditFileView.descriptionLabel").toUpperCase()

    RowLayout {
        spacing: 12
        Layout.fillWidth: true

        Icon {
            objectName: "fileIcon"
            source: FileSourceHelper.sourceOf(root.mediaKind) || Icons.file
            size: 42
        }

        AppLabel {
            objectName: "fileName"
            text: root.card?.mediaName ?? ""
            elide: Text.ElideMiddle
            Layout.fillWidth: true
        }
    }
}
