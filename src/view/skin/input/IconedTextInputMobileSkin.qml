import QtQuick
import Kamro

// A faintly underlined input with its icon at the left.
BaseTextInput {
    color: Theme.inputInk
    promptColor: Theme.promptInk
    promptSize: Theme.smallSize
    promptFamily: "DejaVu Sans"
    frame.isUnderline: true
    frame.lineColor: Qt.alpha(Theme.faintInk, 0.35)
}
