import QtQuick
import Kamro

// Asks before a private space with one member is opened.
BaseDialog {
    iconSource: PopupAssets.ONE_TO_ONE_SPACE_POPUP_ICON
}
