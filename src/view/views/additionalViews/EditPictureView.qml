import QtQuick
import QtQuick.Layouts
import Kamro

// Posts a picked picture with a text, or changes the text of a picture card.
BaseCardEditorView {
    id: root

    required property ImageCardStateVO viewState
    readonly property UploadingFileVO upload: card?.uploadingFileVO ?? null

    editor: viewState
    title: Texts.get(isNew ? "EditPictureView.newHeader" : "EditPictureView.changeHeader")
    sectionLabel: Texts.get("EditPictureView.descriptionLabel").toUpperCase()

    Item {
        objectName: "picture"
        implicitWidth: 200
        implicitHeight: Math.min(StyleConst.EDITOR_PICTURE_HEIGHT, width / Math.max(0.5, shownRatio))
        Layout.fillWidth: true
        readonly property real shownRatio: picked.visible ? picked.aspectRatio : Math.max(existing.aspectRatio, 4 / 3)

        BitmapImage {
            id: picked

            anchors.fill: parent
            visible: root.isNew
            // A card always has its upload record; the screen may outlast the card by a frame.
            Binding on bitmapData {
                when: root.upload !== null
                value: root.upload?.bitmapData
            }
            radius: StyleConst.IMAGE_CORNER_RADIUS
            isCropped: false
        }

        Picture {
            id: existing

            anchors.fill: parent
            visible: !root.isNew
            source: root.isNew ? "" : (root.card?.pictureLink ?? "")
            defaultSource: Icons.brokenImage
            radius: StyleConst.IMAGE_CORNER_RADIUS
            isCropped: false
        }
    }
}
