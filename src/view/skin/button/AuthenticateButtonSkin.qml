import QtQuick
import Kamro

// The main button of the sign-in screens.
SimpleLabelButtonSkin {
    downBgColor: Theme.accentPressed
}
