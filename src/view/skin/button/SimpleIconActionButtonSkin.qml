import QtQuick
import Kamro

// A white icon of the title bar, with a badge while `count` is above 0.
SimpleIconButtonSkin {
    property alias count: badge.count

    iconColor: Theme.lightInk
    downBgColor: Theme.glow
    focusColor: Theme.lightInk

    BadgeIcon {
        id: badge

        anchors.right: parent.right
        y: 3
        height: 17
        color: Theme.badge
    }
}
