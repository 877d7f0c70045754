import QtQuick
import Kamro

// A filled box without a border.
BaseTextInput {
    frame.lineColor: Theme.clear
}
