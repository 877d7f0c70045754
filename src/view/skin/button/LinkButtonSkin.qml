import QtQuick
import Kamro

// A button that looks like a link.
SimpleLabelButtonSkin {
    font.bold: false
    upBgColor: Theme.clear
    downBgColor: Theme.shade
    upTextColor: Theme.accent
}
