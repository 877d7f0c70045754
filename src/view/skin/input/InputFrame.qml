import QtQuick
import Kamro

// The box or the underline of an input, which lights up with the focus.
Rectangle {
    id: root

    property bool isFocused: false
    property bool isUnderline: false
    property color lineColor: Theme.border
    readonly property color shownLineColor: isFocused && lineColor.a > 0 ? Theme.accent : lineColor

    radius: Theme.radius
    color: isUnderline ? Theme.clear : Theme.surface
    border.width: isUnderline || lineColor.a === 0 ? 0 : 1
    border.color: shownLineColor

    Separator {
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.isUnderline
        color: root.shownLineColor
    }
}
