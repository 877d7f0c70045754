import QtQuick
import Kamro

// The base of every screen: its ground, and what the back key does on it.
FocusScope {
    id: root

    property alias bgColor: ground.color

    function callBackButtonHandler() {
        if (PopupUtil.currentPopup)
            PopupUtil.currentPopup.removePopup();
        else if (CalloutHelper.currentCallout)
            CalloutHelper.closeCallout();
        else
            root.onBackButton();
    }

    // Each screen overrides this with its way back.
    function onBackButton() {
    }

    Rectangle {
        id: ground

        anchors.fill: parent
        color: Theme.background
    }
}
