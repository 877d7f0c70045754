import QtQuick
import Kamro

// A badge with a white rim, which sets it off from a picture beneath.
BadgeIcon {
    implicitHeight: 22
    border.width: 2
    border.color: Theme.surface
}
