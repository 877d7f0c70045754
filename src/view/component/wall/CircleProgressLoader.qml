import QtQuick
import Kamro

// The ring of a download's progress. The wall brings its drawn ring; this shows the share meanwhile.
Item {
    property real progress: 0

    implicitWidth: 30
    implicitHeight: 30

    AppLabel {
        anchors.centerIn: parent
        text: Math.round(parent.progress) + "%"
        color: Theme.lightInk
        font.pixelSize: Theme.smallSize
    }
}
