import QtQuick
import Kamro

// A video card: its still, dimmed, with the download's ring until the video is on the device and a play mark
// after. A tap downloads it, and once it is there opens it.
MessageImagePreviewer {
    id: root

    readonly property bool isFileDownloaded: selectedMessage?.isFileDownloaded ?? false

    onSelectedMessageChanged: selectedMessage?.checkIsFileDownloaded()
    Component.onCompleted: selectedMessage?.checkIsFileDownloaded()

    stillOverlay: [
        Rectangle {
            anchors.fill: parent
            radius: StyleConst.IMAGE_CORNER_RADIUS
            color: StyleConst.VIDEO_IMAGE_FILL_COLOR
            opacity: StyleConst.VIDEO_IMAGE_FILL_ALPHA
        },
        Icon {
            anchors.centerIn: parent
            visible: root.isFileDownloaded
            source: Icons.playVideoIcon
            size: 48
        },
        CircleProgressLoaderWithVO {
            anchors.centerIn: parent
            width: 30
            height: 30
            visible: !root.isFileDownloaded
            downloadFileVO: root.selectedMessage?.downloadFileVO ?? null
        }
    ]
}
