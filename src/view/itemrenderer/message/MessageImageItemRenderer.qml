import QtQuick
import Kamro

// A picture card: its text, and the picture, which opens in the viewer.
BaseMessageContentItemRenderer {
    id: root

    readonly property real imageRatio: WallRowUtil.getImageRatio(messageData)

    RoundedGroupBitmapImage {
        objectName: "openFile"
        width: root.width
        height: Math.min(400, Math.round(width * Math.min(1.25, Math.max(0.4, root.imageRatio || 0.5))))
        visible: root.imageSource !== ""
        source: root.imageSource
        Accessible.name: Texts.get("MessageImageItemRenderer.open")
        onClicked: WallModel.openCardFile(root.messageData)
    }
}
