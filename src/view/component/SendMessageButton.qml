import QtQuick
import Kamro

// The send button of a compose bar. It raises `send` on the press itself, so that the soft keyboard stays up,
// or on a click that no press came before, as an assistant's. A click leaves the focus in the text, or hands
// it to `focusDelegate`.
SimpleIconButtonSkin {
    id: root

    property Item focusDelegate
    // Whether this press has sent already, so that its click does not send again.
    property bool hasSent: false

    signal send

    text: Texts.get("SendMessageButton.send")
    iconSource: Icons.wallInputSendMessageIcon
    onPressed: {
        hasSent = true;
        send();
    }
    onClicked: {
        if (!hasSent)
            send();
        hasSent = false;
        focusDelegate?.forceActiveFocus();
    }
    // A press that ends away from the button, or is taken by a flick, is not clicked.
    onReleased: Qt.callLater(() => root.hasSent = false) // qmllint disable
    onCanceled: hasSent = false
}
