import QtQuick
import Kamro

// The sentence in the middle of a list that has no rows.
AppLabel {
    objectName: "emptyText"
    anchors.centerIn: parent
    width: Math.min(parent.width - 48, 320)
    color: Theme.secondaryInk
    wrapMode: Text.Wrap
    lineHeight: 1.2
    horizontalAlignment: Text.AlignHCenter
}
