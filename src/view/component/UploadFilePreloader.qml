import QtQuick
import QtQuick.Layouts
import Kamro

// A strip that shows how far an upload has come: by default whichever is being sent, while there is one.
Rectangle {
    id: root

    property real progress: UploadQueue.currentUploadFile?.progress ?? 0
    property alias preloaderDefaultBGColor: root.color

    objectName: "uploadProgress"
    width: parent.width
    implicitHeight: 4
    visible: UploadQueue.currentUploadFile !== null
    color: Theme.progressTrack
    Layout.fillWidth: true
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Texts.get("UploadFilePreloader.name", Math.round(progress))

    Rectangle {
        objectName: "fill"
        width: root.width * Math.min(Math.max(root.progress, 0), 100) / 100
        height: root.height
        color: Theme.success
    }
}
