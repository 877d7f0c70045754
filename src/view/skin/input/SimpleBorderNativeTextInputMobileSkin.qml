import QtQuick
import Kamro

// The everyday input: a white box with a border.
BaseTextInput {
    frame.lineColor: Theme.border
}
