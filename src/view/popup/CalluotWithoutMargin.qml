import QtQuick
import Kamro

// A callout that may touch the window's edges.
Callout {
    margin: 0
}
