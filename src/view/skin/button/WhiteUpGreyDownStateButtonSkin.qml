import QtQuick
import Kamro

// The white button, for the second of two choices.
SimpleLabelButtonSkin {
    upBgColor: Theme.surface
    downBgColor: Theme.surfacePressed
    borderColor: Theme.border
    upTextColor: checked ? Theme.accentLight : Theme.ink
    downTextColor: Theme.accentLight
}
