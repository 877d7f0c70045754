import QtQuick
import Kamro

// The send button of a compose bar. A click leaves the focus in the text, or hands it to `focusDelegate`.
SimpleIconButtonSkin {
    property Item focusDelegate

    text: Texts.get("SendMessageButton.send")
    iconSource: Icons.wallInputSendMessageIcon
    onClicked: focusDelegate?.forceActiveFocus()
}
