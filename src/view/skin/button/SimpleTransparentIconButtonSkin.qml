import QtQuick
import Kamro

// An icon button that gets no ground when it is pressed.
SimpleIconButtonSkin {
    downBgColor: Theme.clear
}
