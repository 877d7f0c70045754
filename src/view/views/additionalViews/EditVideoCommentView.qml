import QtQuick
import QtQuick.Layouts
import Kamro

// A new video comment, just recorded, or the text of one posted before.
EditCommentBaseView {
    id: root

    readonly property WallCommentVO comment: buffer?.commentVO ?? null

    title: Texts.get("EditCommentView.videoTitle")

    Rectangle {
        color: Theme.viewerBackground
        radius: StyleConst.IMAGE_CORNER_RADIUS
        implicitHeight: 200
        Layout.fillWidth: true

        Picture {
            anchors.fill: parent
            visible: root.comment !== null
            source: root.comment?.previewLink ?? ""
            radius: StyleConst.IMAGE_CORNER_RADIUS
        }

        Icon {
            anchors.centerIn: parent
            source: Icons.playVideoIcon
            size: 48
        }
    }
}
