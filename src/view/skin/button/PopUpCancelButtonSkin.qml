import QtQuick
import Kamro

// The button that declines a pop-up.
PopUpOkButtonSkin {
    objectName: "cancel"
    text: Texts.get("BaseRoundWiteMobilePopup.button.cancel")
    upBgColor: Theme.background
    upTextColor: Theme.ink
}
