import QtQuick
import QtQuick.Layouts
import Kamro

// A hairline between two things.
Rectangle {
    implicitHeight: 1
    color: Theme.line
    Layout.fillWidth: true
}
