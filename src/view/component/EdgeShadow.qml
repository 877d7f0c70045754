import QtQuick
import Kamro

// The soft shadow that its parent casts from one edge.
Rectangle {
    id: root

    // Where the shadow falls, in degrees: 0 is to the right, 90 down.
    property int angle: 90
    property color shadowColor: StyleConst.CARDS_BOTTOM_SHADOW_COLOR
    property real strength: StyleConst.CARDS_BOTTOM_SHADOW_ALPHA

    readonly property int depth: 3
    readonly property bool isSideways: angle % 180 === 0
    readonly property bool fallsForward: angle < 180

    x: !isSideways ? 0 : fallsForward ? parent.width : -depth
    y: isSideways ? 0 : fallsForward ? parent.height : -depth
    width: isSideways ? depth : parent.width
    height: isSideways ? parent.height : depth
    // Half of a blurred shadow lies beneath what casts it.
    opacity: strength / 2

    gradient: Gradient {
        orientation: root.isSideways ? Gradient.Horizontal : Gradient.Vertical

        GradientStop {
            position: 0
            color: root.fallsForward ? root.shadowColor : Theme.clear
        }

        GradientStop {
            position: 1
            color: root.fallsForward ? Theme.clear : root.shadowColor
        }
    }
}
