import QtQuick
import Kamro

// A square callout with a thin border.
Callout {
    radius: 0
    border.width: 1
    border.color: Theme.calloutBorder
}
