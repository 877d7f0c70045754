import QtQuick
import Kamro

// A question to confirm.
BaseDialog {
    iconSource: PopupAssets.DIALOG_POPUP_ICON
}
