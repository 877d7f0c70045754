import QtQuick
import Kamro

// A pop-up with its children above an OK and a cancel button. The children scroll if the window is too short.
BasePopup {
    id: root

    default property alias mainContent: body.fields
    property alias showOkButton: okButton.visible
    property alias showCancelButton: cancelButton.visible
    property alias okButtonLabel: okButton.text
    property alias cancelButtonLabel: cancelButton.text

    implicitWidth: 2 * okButton.implicitWidth + buttons.spacing + 2 * body.padding
    implicitHeight: body.contentHeight + buttons.height + body.padding
    radius: Theme.radius

    FormColumn {
        id: body

        anchors.fill: parent
        anchors.bottomMargin: buttons.height + padding
        padding: 25
        spacing: 16
    }

    Row {
        id: buttons

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: body.padding
        spacing: 10

        PopUpOkButtonSkin {
            id: okButton

            onClicked: root.popup.ok()
        }

        PopUpCancelButtonSkin {
            id: cancelButton

            onClicked: root.popup.cancel()
        }
    }
}
