import QtQuick
import Kamro

// The splash picture at its own size, centred on white.
Rectangle {
    color: Theme.surface

    Image {
        anchors.centerIn: parent
        width: 334
        height: 334
        source: SplashAssets.splash3
    }
}
