import QtQuick
import Kamro

// The button that signs in through Google.
SimpleLabelButtonSkin {
    iconSource: LoginAssets.GOOGLE_ICON
    iconColor: down ? Theme.lightInk : Theme.clear
    spacing: 4
    upBgColor: Theme.surface
    downBgColor: Theme.googlePressed
    borderColor: down ? Theme.clear : Theme.border
    upTextColor: Theme.ink
    downTextColor: Theme.lightInk
}
