import QtQuick
import QtQuick.Templates as T
import Kamro

T.ApplicationWindow {
    width: 360
    height: 640
    minimumWidth: 320
    minimumHeight: 400
    title: Application.displayName
    color: Theme.background
    // Whatever lets the keyboard go leaves it to the screen, where Escape is the back key.
    onActiveFocusItemChanged: {
        if (activeFocusItem === contentItem)
            host.forceActiveFocus();
    }

    ViewHost {
        id: host

        anchors.fill: parent
    }

    PopupLayer {}

    // Over the pop-ups too, which take no tap or key while it shows.
    BusySpinner {
        anchors.fill: parent
    }

    // The first screen gets ready beneath the splash, which is let go once it has been shown.
    Loader {
        id: splash

        anchors.fill: parent

        sourceComponent: SplashScreenImage {
            objectName: "splash"

            InputBlocker {}
        }
    }

    LayoutTimer {
        delay: 1000
        working: splash.active
        onTriggered: splash.active = false
    }
}
