import QtQuick

// Keeps presses, the wheel and hovering from whatever lies beneath its parent.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
    hoverEnabled: true
    onWheel: wheel => wheel.accepted = true
}
