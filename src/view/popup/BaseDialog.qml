import QtQuick
import QtQuick.Layouts
import Kamro

// A pop-up that shows its message under an icon.
BaseRoundWhiteMobilePopup {
    id: root

    property alias iconSource: icon.source
    readonly property string message: popup.message

    Icon {
        id: icon

        size: 48
        visible: source !== ""
        Layout.alignment: Qt.AlignHCenter
    }

    AppLabel {
        objectName: "message"
        text: root.message
        wrapMode: Text.Wrap
        lineHeight: 1.15
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
}
