import QtQuick
import Kamro

// A date, a count or a hint beside the main text.
AppLabel {
    color: Theme.secondaryInk
    font.pixelSize: Theme.smallSize
}
