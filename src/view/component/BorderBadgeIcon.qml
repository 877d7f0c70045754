import QtQuick
import Kamro

// A badge with a white rim, which sets it off from a picture beneath.
BadgeIcon {
    implicitHeight: 18
    radius: 9
    color: Theme.rimmedBadge
    border.width: 2
    border.color: Theme.surface
}
