import QtQuick
import Kamro

// The heading of a list on a dark side panel.
SecondaryLabel {
    color: Theme.faintInk
    font.bold: true
    font.capitalization: Font.AllUppercase
    verticalAlignment: Text.AlignVCenter
}
