import QtQuick
import QtQuick.Layouts
import Kamro

// A new picture comment, with the picture just picked, or the text of one posted before.
EditCommentBaseView {
    id: root

    readonly property WallCommentVO comment: buffer?.commentVO ?? null

    title: Texts.get("EditCommentView.imageTitle")

    BitmapImage {
        id: picked

        visible: root.comment === null
        isCropped: false
        implicitHeight: 200
        Layout.fillWidth: true
    }

    // A new comment's picture, as the picker has made it upright.
    Binding {
        when: root.buffer?.uploadingFileVO ?? false
        target: picked
        property: "bitmapData"
        value: root.buffer?.uploadingFileVO?.bitmapData
    }

    Picture {
        visible: root.comment !== null
        source: root.comment?.downloadingLink ?? ""
        isCropped: false
        implicitHeight: 200
        Layout.fillWidth: true
    }
}
