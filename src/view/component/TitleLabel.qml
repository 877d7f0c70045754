import QtQuick
import Kamro

// A heading.
AppLabel {
    font.pixelSize: Theme.titleSize
    font.bold: true
}
