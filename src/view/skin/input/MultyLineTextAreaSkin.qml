import QtQuick
import Kamro

// A text area in a white box with a border.
MultyLineNativeTextArea {
    minHeight: 2 * Theme.touchSize
    frame.visible: true
}
