import QtQuick
import QtQuick.Layouts
import Kamro

// The caption above a field of a form.
SecondaryLabel {
    font.pixelSize: 13
    font.bold: true
    Layout.fillWidth: true
    Layout.topMargin: 8
    Layout.bottomMargin: -6
}
