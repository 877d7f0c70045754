import QtQuick
import Kamro

// A message to take note of.
BaseDialog {
    iconSource: PopupAssets.ALERT_POPUP_ICON
    showCancelButton: false
}
