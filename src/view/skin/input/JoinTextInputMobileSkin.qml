import QtQuick
import Kamro

// A box for a code, which stands large in its middle.
SimpleBorderNativeTextInputMobileSkin {
    implicitHeight: 52
    font.pixelSize: 20
    promptSize: Theme.textSize
    horizontalAlignment: TextInput.AlignHCenter
}
