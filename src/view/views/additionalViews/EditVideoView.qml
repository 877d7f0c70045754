import QtQuick
import QtQuick.Layouts
import Kamro

// Posts a recorded video with a text, or changes the text of a video card.
BaseCardEditorView {
    id: root

    required property VideoCardStateVO viewState

    editor: viewState
    title: Texts.get(isNew ? "EditVideoView.newHeader" : "EditVideoView.changeHeader")
    sectionLabel: Texts.get("EditVideoView.descriptionLabel").toUpperCase()

    Rectangle {
        objectName: "bitmapImage"
        implicitWidth: 200
        implicitHeight: Math.min(StyleConst.EDITOR_PICTURE_HEIGHT, width * 9 / 16)
        radius: StyleConst.IMAGE_CORNER_RADIUS
        color: Theme.inset
        Layout.fillWidth: true

        // A new video has no still until the service has made one.
        Picture {
            anchors.fill: parent
            visible: !root.isNew
            source: root.isNew ? "" : (root.card?.pictureLink ?? "")
            radius: parent.radius
        }

        Icon {
            anchors.centerIn: parent
            source: Icons.playVideoIcon
            size: 48
        }
    }
}
