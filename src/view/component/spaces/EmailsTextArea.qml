import QtQuick
import QtQuick.Layouts
import Kamro

// The box for the addresses to invite.
MultyLineTextAreaSkin {
    objectName: "emailsList"
    prompt: Texts.get("SendByEmailView.prompt")
    minHeight: 110
    maxHeight: 200
    Layout.fillWidth: true
}
