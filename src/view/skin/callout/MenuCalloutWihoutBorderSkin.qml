import QtQuick
import Kamro

// A flat callout without a rim, for menus over a dimmed screen.
Callout {
    border.width: 0
}
