import QtQuick
import Kamro

// An underlined input with its icon at the right.
BaseTextInput {
    isIconOnRight: true
    iconOffset: -3
    frame.isUnderline: true
    frame.lineColor: Theme.faintInk
}
