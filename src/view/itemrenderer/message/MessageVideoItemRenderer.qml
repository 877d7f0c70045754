import QtQuick
import Kamro

// A video card: its text, and the still of the video, which a first tap downloads and a later one plays.
BaseMessageContentItemRenderer {
    id: root

    readonly property real imageRatio: WallRowUtil.getImageRatio(messageData)
    readonly property DownloadFileVO download: messageData?.downloadFileVO ?? null
    readonly property bool isDownloading: download?.downloading ?? false

    RoundedGroupBitmapImage {
        id: videoGroup

        objectName: "openFile"
        width: root.width
        height: Math.min(400, Math.round(width * Math.min(1, Math.max(0.4, root.imageRatio || 0.5625))))
        source: root.imageSource
        Accessible.name: Texts.get(root.messageData?.isFileDownloaded ? "MessageVideoItemRenderer.play" : "MessageVideoItemRenderer.download")
        onClicked: WallModel.openCardFile(root.messageData)

        Rectangle {
            anchors.fill: parent
            radius: videoGroup.radius
            color: StyleConst.VIDEO_IMAGE_FILL_COLOR
            opacity: StyleConst.VIDEO_IMAGE_FILL_ALPHA
        }

        Icon {
            anchors.centerIn: parent
            visible: !root.isDownloading
            source: root.messageData?.isFileDownloaded ? FilesAssets.PLAY_ICON : Icons.download
            size: 48
            color: root.messageData?.isFileDownloaded ? Theme.clear : Theme.lightInk
        }

        CircleProgressLoader {
            anchors.centerIn: parent
            width: 48
            height: 48
            visible: root.isDownloading
            progress: root.download?.progress ?? 0
            strokeWeight: 5
        }
    }
}
