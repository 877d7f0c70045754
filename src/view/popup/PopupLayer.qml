pragma ComponentBehavior: Bound

import QtQuick
import Kamro

// Everything that shows over the screens: the open callout, the pop-ups above it, and the toasts on top.
Item {
    anchors.fill: parent

    ModalScope {
        anchors.fill: parent
        visible: CalloutHelper.currentCallout !== null
        active: visible && PopupUtil.currentPopup === null
        onEscaped: CalloutHelper.closeCallout()

        Scrim {
            id: calloutScrim

            onPressed: CalloutHelper.closeCallout()
        }
    }

    Repeater {
        model: PopupUtil.popupsList

        delegate: ModalScope {
            id: slot

            required property PopupVO item

            objectName: "popup"
            anchors.fill: parent
            active: PopupUtil.currentPopup === item
            onEscaped: item.cancel()
            Component.onCompleted: Qt.createQmlObject(`import Kamro; ${item.popupClass} { popup: slot.item }`, scrim)

            NumberAnimation on opacity {
                from: 0
                to: 1
                duration: Theme.fadeDuration
            }

            Scrim {
                id: scrim
            }
        }
    }

    ToastStack {
        id: toasts

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Math.min(104, parent.height / 5)
        width: Math.min(parent.width - 48, 420)
    }

    Connections {
        function onCurrentCalloutChanged() {
            const callout = CalloutHelper.currentCallout as Item;
            if (callout)
                callout.parent = calloutScrim;
        }

        target: CalloutHelper
    }

    Connections {
        function onToastRequested(text) {
            toasts.show(text);
        }

        target: PopupUtil
    }
}
