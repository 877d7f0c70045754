import QtQuick
import Kamro

// A button with a label, and an icon at its start if it has one. Blue, unless it is told otherwise.
BaseButton {
    id: root

    property color upTextColor: Theme.lightInk
    property color downTextColor: upTextColor
    property int textAlignment: Text.AlignHCenter
    readonly property real iconRoom: iconSource ? iconSize + spacing : 0

    horizontalPadding: 12
    spacing: 12
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textSize
    font.bold: true
    upBgColor: Theme.accent
    downBgColor: Qt.darker(upBgColor, 1.12)
    focusColor: upBgColor.a > 0 && Qt.colorEqual(upTextColor, Theme.lightInk) ? Theme.ink : Theme.accent

    contentItem: AppLabel {
        leftPadding: root.iconRoom
        rightPadding: root.textAlignment === Text.AlignHCenter ? root.iconRoom : 0
        text: root.text
        font: root.font
        color: root.down ? root.downTextColor : root.upTextColor
        horizontalAlignment: root.textAlignment
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            source: root.iconSource
            size: root.iconSize
            color: root.iconColor
        }
    }
}
