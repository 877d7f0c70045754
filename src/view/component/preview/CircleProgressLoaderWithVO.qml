import QtQuick
import Kamro

// The ring of one download's progress.
CircleProgressLoader {
    property DownloadFileVO downloadFileVO

    progress: downloadFileVO?.progress ?? 0
}
