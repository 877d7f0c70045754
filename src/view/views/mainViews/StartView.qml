import QtQuick
import Kamro

// Shows until the first real screen is ready.
BaseView {
    required property BaseViewStateVO viewState

    SplashScreenImage {
        anchors.fill: parent
    }
}
