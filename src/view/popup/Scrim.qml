import QtQuick
import Kamro

// Dims what lies beneath, and takes the pointer from it.
Rectangle {
    id: root

    signal pressed

    anchors.fill: parent
    color: Theme.scrim

    InputBlocker {
        preventStealing: true
        onPressed: root.pressed()
    }
}
