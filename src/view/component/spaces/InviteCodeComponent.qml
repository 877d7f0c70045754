pragma ComponentBehavior: Bound

import QtQuick
import Kamro

// The first six characters of an invite code, each in a box of its own.
Item {
    id: root

    property string code: "000000"

    implicitWidth: boxes.width
    implicitHeight: 56
    Accessible.role: Accessible.StaticText
    Accessible.name: code

    Row {
        id: boxes

        x: Math.round((root.width - width) / 2)
        spacing: 5

        Repeater {
            model: 6

            Rectangle {
                id: box

                required property int index

                width: 40
                height: root.height
                radius: 3
                color: Theme.surface
                border.color: Theme.codeBorder

                AppLabel {
                    objectName: "character"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 3
                    text: root.code.charAt(box.index)
                    color: Theme.codeInk
                    font.family: "DejaVu Sans"
                    font.pixelSize: 36
                    font.bold: true
                    Accessible.ignored: true
                }
            }
        }
    }
}
