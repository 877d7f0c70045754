import QtQuick
import QtQuick.Templates as T
import Kamro

// A label and a switch. `toggled` tells that the user flipped it.
T.Switch {
    id: root

    property alias label: root.text
    property alias selected: root.checked

    implicitWidth: implicitContentWidth + rightPadding
    implicitHeight: Math.max(Theme.touchSize, implicitContentHeight)
    rightPadding: implicitIndicatorWidth + 12
    opacity: enabled ? 1 : 0.5
    focusPolicy: Qt.TabFocus
    Accessible.name: text

    contentItem: AppLabel {
        text: root.text
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }

    indicator: Rectangle {
        x: root.width - width
        y: Math.round((root.height - height) / 2)
        implicitWidth: 42
        implicitHeight: 24
        radius: height / 2
        color: root.checked ? Theme.accent : Theme.border

        Rectangle {
            x: 3 + root.visualPosition * (parent.width - parent.height)
            y: 3
            width: parent.height - 6
            height: width
            radius: width / 2
            color: root.down ? Theme.surfacePressed : Theme.surface

            Behavior on x {
                enabled: !root.down

                NumberAnimation {
                    duration: Theme.fadeDuration
                }
            }
        }

        FocusRing {
            anchors.margins: -4
            radius: height / 2
            visible: root.visualFocus
        }
    }
}
