import QtQuick
import Kamro

// Any picture, by its address: loaded in the background at the size shown, with rounded corners if asked.
Item {
    id: root

    property string source
    // A picture of the picture sets that shows until the source has loaded, and for good if it fails.
    property string defaultSource
    property real radius: 0
    // Fills the item and loses the edges; otherwise the whole picture is fitted into the item.
    property bool isCropped: true

    readonly property bool isReady: loading.isOwn || image.status === Image.Ready
    readonly property bool hasFailed: image.status === Image.Error
    // Width over height of a picture that is not cropped; 0 until it has loaded.
    readonly property real aspectRatio: loading.aspectRatio

    onSourceChanged: loading.aspectRatio = 0
    onWidthChanged: loading.followSize()
    onHeightChanged: loading.followSize()

    QtObject {
        id: loading

        property size box: Qt.size(0, 0)
        property real aspectRatio: 0
        readonly property bool isOwn: root.source.startsWith("image://picture/")
        readonly property string address: /^http/i.test(root.source) ? "image://content/" + encodeURIComponent(root.source) : root.source

        // A picture on show is stretched while its size changes, and loaded anew only once that has ended.
        function followSize() {
            if (root.isReady && !isOwn)
                resizeDelay.restart();
            else
                Qt.callLater(takeSize); // qmllint disable
        }

        function takeSize() {
            box = Qt.size(Math.round(root.width), Math.round(root.height));
        }
    }

    Timer {
        id: resizeDelay

        interval: 200
        onTriggered: loading.takeSize()
    }

    Icon {
        anchors.fill: parent
        source: loading.isOwn ? root.source : root.isReady ? "" : root.defaultSource
    }

    Image {
        id: image

        readonly property string shape: `${root.isCropped ? "crop" : "fit"}/${root.radius / loading.box.width}`
        readonly property bool isWanted: root.source !== "" && !loading.isOwn && loading.box.width > 0 && loading.box.height > 0

        anchors.fill: parent
        fillMode: root.isCropped ? Image.PreserveAspectCrop : Image.PreserveAspectFit
        sourceSize: loading.box // qmllint disable
        // Looks at the address itself: when the source is emptied, this binding may run before `isWanted` has
        // followed, and would ask for nothing.
        source: isWanted && loading.address !== "" ? `image://shaped/${shape}/${encodeURIComponent(loading.address)}` : ""
        onStatusChanged: {
            if (status === Image.Ready && implicitHeight > 0 && loading.aspectRatio === 0)
                loading.aspectRatio = implicitWidth / implicitHeight;
        }
    }
}
