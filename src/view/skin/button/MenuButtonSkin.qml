import QtQuick
import QtQuick.Layouts
import Kamro

// A row of an action menu.
SimpleLabelButtonSkin {
    property bool isDestructive: false

    horizontalPadding: 20
    spacing: 18
    cornerRadius: 0
    font.bold: false
    textAlignment: Text.AlignLeft
    iconSize: 22
    iconColor: isDestructive ? Theme.danger : Theme.secondaryInk
    upBgColor: Theme.clear
    downBgColor: Theme.surfacePressed
    upTextColor: isDestructive ? Theme.danger : Theme.ink
    Layout.fillWidth: true
}
