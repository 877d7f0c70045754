import QtQuick
import Kamro

// An icon button on a dark side panel.
SimpleIconButtonSkin {
    iconColor: Theme.faintInk
    downBgColor: Theme.glow
}
