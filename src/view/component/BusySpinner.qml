import QtQuick
import Kamro

// Takes all input while the application is busy. It fades in, so that a quick call does not flash.
Rectangle {
    id: spinner

    objectName: "spinner"
    visible: AppSpinnerUtil.isShown
    color: Theme.scrim

    Accessible.role: Accessible.Animation
    Accessible.name: Texts.get("AppSpinnerUtil.busy")

    NumberAnimation on opacity {
        running: spinner.visible
        from: 0
        to: 1
        duration: 400
        easing.type: Easing.InCubic
    }

    InputBlocker {}

    // The focus stays where it is, but no key reaches anything while it shows.
    KeyBlocker {
        active: spinner.visible
    }

    // A dark plate, so that the white ring shows over whatever the screen has beneath it.
    Rectangle {
        anchors.centerIn: parent
        width: 84
        height: 84
        radius: 2 * Theme.radius
        color: Theme.panel
    }

    Image {
        anchors.centerIn: parent
        source: spinner.visible ? AppSpinnerUtil.applicationActivityIndicator : ""
        sourceSize.width: 60
        sourceSize.height: 60

        RotationAnimation on rotation {
            running: spinner.visible
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
