import QtQuick
import Kamro

// A picture comment: its text, and below it the picture, fitted into the bubble and at most 150 high.
CommentTextItemRenderer {
    id: root

    property real commentDataWidth: root.commentData?.width ?? 0
    property real commentDataHeight: root.commentData?.height ?? 0
    // A picture that reports no size takes its own once it has loaded.
    readonly property real contentRatio: commentDataWidth * commentDataHeight > 0 ? Math.min(contentMaxWidth / commentDataWidth, StyleConst.MAX_IMAGE_HEIGHT / commentDataHeight) : 0
    // Where the video renderer lays its frame over the picture.
    readonly property Item imageBox: imageGroup

    MouseLongPressHolder {
        id: imageGroup

        objectName: "openCommentFile"
        radius: StyleConst.IMAGE_CORNER_RADIUS
        // In whole pixels, rounded up as a layout would, yet never beyond the box.
        implicitWidth: Math.min(root.contentMaxWidth, Math.ceil(root.contentRatio > 0 ? root.contentRatio * root.commentDataWidth : StyleConst.MAX_IMAGE_HEIGHT))
        implicitHeight: Math.min(StyleConst.MAX_IMAGE_HEIGHT, Math.ceil(root.contentRatio > 0 ? root.contentRatio * root.commentDataHeight : StyleConst.MAX_IMAGE_HEIGHT))
        x: root.isRTL ? root.width - width : 0
        Accessible.name: Texts.get("CardDetailsView.openPicture")
        onClicked: root.imageClickHandler()
        onLongPressed: root.longPressed()

        Picture {
            objectName: "contentImage"
            anchors.fill: parent
            source: root.imageSource
            radius: StyleConst.IMAGE_CORNER_RADIUS
            defaultSource: Icons.brokenImage
        }
    }
}
