import QtQuick
import Kamro

SimpleBorderNativeTextInputMobileSkin {
    objectName: "email"
    prompt: Texts.get("BaseLoginView.email")
    iconSource: Icons.emailInputIcon
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
}
