import QtQuick
import Kamro

// Marks the control that the keyboard has reached.
Rectangle {
    anchors.fill: parent
    z: 1
    radius: Theme.radius
    color: Theme.clear
    border.width: 2
    border.color: Theme.accent
}
