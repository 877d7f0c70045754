import QtQuick
import QtQuick.Layouts
import Kamro

// A sentence or two that explain a form.
AppLabel {
    color: Theme.secondaryInk
    wrapMode: Text.Wrap
    lineHeight: 1.15
    horizontalAlignment: Text.AlignHCenter
    Layout.fillWidth: true
}
