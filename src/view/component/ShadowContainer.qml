import QtQuick
import Kamro

// The filled ground of a bar, which casts a shadow on the content beside it.
Rectangle {
    property alias shadowAngle: shadow.angle

    z: 1
    color: Theme.accent

    EdgeShadow {
        id: shadow
    }
}
