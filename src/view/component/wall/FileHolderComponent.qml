import QtQuick
import QtQuick.Layouts
import Kamro

// A card's file or link as one box to tap: the picture of its kind, its name and, for a file, its size and
// the progress of its download.
MouseLongPressHolder {
    id: root

    property WallMessageVO selectedMessage
    readonly property DownloadFileVO download: selectedMessage?.downloadFileVO ?? null
    readonly property bool isDownloading: download?.downloading ?? false
    readonly property string address: selectedMessage?.meadiaName ?? ""

    state: WallRowUtil.getState(selectedMessage)
    implicitWidth: 240
    implicitHeight: 60
    Accessible.name: state === "file" ? Texts.get("FileHolderComponent.openFile", name.text) : Texts.get("FileHolderComponent.openLink", name.text)

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: Theme.inset
        opacity: 0.6
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 10
        spacing: 10

        Item {
            implicitWidth: 40
            implicitHeight: 40

            Icon {
                anchors.fill: parent
                source: WallRowUtil.getFileIcon(root.selectedMessage) || Icons.file
                size: 40
            }

            CircleProgressLoader {
                anchors.fill: parent
                visible: root.isDownloading
                progress: root.download?.progress ?? 0
                strokeWeight: 4
            }
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            AppLabel {
                id: name

                text: root.state === "docLink" ? Texts.get("FileHolderComponent.document") : root.address.slice(0, 500)
                font.bold: root.state !== "link"
                maximumLineCount: 1
                Layout.fillWidth: true
            }

            SecondaryLabel {
                visible: text !== ""
                text: root.state === "docLink" ? root.address.slice(0, 500) : root.state === "file" ? root.detail() : ""
                maximumLineCount: 1
                Layout.fillWidth: true
            }
        }

        Icon {
            visible: root.state === "file" && !root.isDownloading
            source: (root.selectedMessage?.isFileDownloaded ?? false) ? Icons.openInNew : Icons.download
            size: 22
        }
    }

    function detail(): string {
        if (isDownloading)
            return Texts.get("FileHolderComponent.downloading", Math.round(download.progress));
        const size = WallRowUtil.getFileSizeString(selectedMessage?.mediaSize ?? 0);
        if (!(selectedMessage?.isFileDownloaded ?? false))
            return size;
        return size === "" ? Texts.get("FileHolderComponent.onDevice") : Texts.get("FileHolderComponent.downloaded", size);
    }

    states: [
        State { name: "link" },
        State { name: "docLink" },
        State { name: "file" }
    ]
}
