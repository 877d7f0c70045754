import QtQuick
import Kamro

// The button that accepts a pop-up.
SimpleLabelButtonSkin {
    objectName: "ok"
    implicitWidth: 130
    implicitHeight: 42
    text: Texts.get("BaseRoundWiteMobilePopup.button.ok")
}
