import QtQuick
import Kamro

// A text area in a white box with a border.
MultyLineNativeTextArea {
    minHeight: 2 * Theme.touchSize
    // 10 from the edge, less the one-pixel border.
    horizontalPadding: 9
    topPadding: 6
    bottomPadding: 5
    frame.visible: true
}
