import QtQuick
import Kamro

// A video comment: its still in a 480 by 320 frame, dimmed, with the download's ring while the video is not on
// the device, and a play button once it is.
CommentImageItemRenderer {
    id: root

    readonly property bool isFileDownloaded: root.commentData?.isFileDownloaded ?? false
    readonly property DownloadFileVO downloadFileVO: root.commentData?.downloadFileVO ?? null

    commentDataWidth: 480
    commentDataHeight: 320

    Rectangle {
        objectName: "videoContentRect"
        parent: root.imageBox
        anchors.fill: parent
        radius: StyleConst.IMAGE_CORNER_RADIUS
        color: StyleConst.VIDEO_IMAGE_FILL_COLOR
        opacity: StyleConst.VIDEO_IMAGE_FILL_ALPHA
    }

    CircleProgressLoaderWithVO {
        parent: root.imageBox
        anchors.centerIn: parent
        width: 30
        height: 30
        visible: !root.isFileDownloaded
        downloadFileVO: root.downloadFileVO
    }

    SimpleTransparentIconButtonSkin {
        objectName: "videoPlayButton"
        parent: root.imageBox
        anchors.centerIn: parent
        visible: root.isFileDownloaded
        text: Texts.get("CardDetailsView.playVideo")
        iconSource: Icons.playVideoIcon
        iconSize: 48
        onClicked: root.imageClickHandler()
    }
}
