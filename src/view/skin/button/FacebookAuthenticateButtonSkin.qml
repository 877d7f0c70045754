import QtQuick
import Kamro

// The button that signs in through Facebook.
SimpleLabelButtonSkin {
    iconSource: LoginAssets.FACEBOOK_ICON
    spacing: 4
    upBgColor: Theme.facebook
    downBgColor: Theme.facebookPressed
}
