import QtQuick
import Kamro

SimpleBorderNativeTextInputMobileSkin {
    objectName: "password"
    prompt: Texts.get("BaseLoginView.password")
    iconSource: Icons.passInputIcon
    echoMode: TextInput.Password
}
