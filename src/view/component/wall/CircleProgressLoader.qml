import QtQuick
import QtQuick.Shapes
import Kamro

// The progress of a download: a disc revealed clockwise from 12 o'clock, on a faint ring.
Item {
    id: root

    // In percent; what lies outside 0 to 100 shows as the nearer end.
    property real progress: 0
    // The thickness of the ring; a ring as thick as the radius is a disc.
    property real strokeWeight: 30
    property color color: Theme.lightInk
    property color trackColor: Theme.scrim
    readonly property real radius: Math.min(width, height) / 2
    readonly property real centerHoleRadius: Math.max(0, radius - strokeWeight)
    readonly property real fraction: Math.max(0, Math.min(1, progress / 100)) || 0

    implicitWidth: 40
    implicitHeight: 40
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Texts.get("CircleProgressLoader.progress", Math.round(fraction * 100))

    Shape {
        anchors.fill: parent

        Sector {
            centerX: root.width / 2
            centerY: root.height / 2
            outerRadius: root.radius
            innerRadius: root.centerHoleRadius
            sweep: 360
            fillColor: root.trackColor
        }

        Sector {
            centerX: root.width / 2
            centerY: root.height / 2
            outerRadius: root.radius
            innerRadius: root.centerHoleRadius
            sweep: root.fraction * 360
            fillColor: root.color
        }
    }

    // A slice of the ring, clockwise from 12 o'clock.
    component Sector: ShapePath {
        id: sector

        property real sweep
        property real centerX
        property real centerY
        property real outerRadius
        property real innerRadius

        strokeWidth: -1

        PathAngleArc {
            centerX: sector.centerX
            centerY: sector.centerY
            radiusX: sector.outerRadius
            radiusY: sector.outerRadius
            startAngle: -90
            sweepAngle: sector.sweep
        }

        PathAngleArc {
            centerX: sector.centerX
            centerY: sector.centerY
            radiusX: sector.innerRadius
            radiusY: sector.innerRadius
            startAngle: -90 + sector.sweep
            sweepAngle: -sector.sweep
            moveToStart: false
        }
    }
}
