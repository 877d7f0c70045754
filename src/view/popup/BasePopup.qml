import QtQuick
import Kamro

// The white card of a modal pop-up. PopupLayer makes one for each record of PopupUtil, and centres it.
Rectangle {
    id: root

    required property PopupVO popup
    // Gets the keyboard when the pop-up opens. Only the first one given counts.
    property Item initialFocusComponent

    anchors.centerIn: parent
    width: Math.min(implicitWidth, parent.width)
    height: Math.min(implicitHeight, parent.height)
    radius: 2
    color: Theme.surface
    Accessible.role: Accessible.Dialog
    Accessible.name: popup.message
    onInitialFocusComponentChanged: focusTarget.take()
    Component.onCompleted: {
        focusTarget.take();
        focusTarget.item?.forceActiveFocus();
        // Once more when the pop-up has settled, in case a closing keyboard took the focus back meanwhile.
        focusAgain.start(() => focusTarget.item?.forceActiveFocus());
    }

    QtObject {
        id: focusTarget

        property Item item

        function take() {
            if (!item)
                item = root.initialFocusComponent;
        }
    }

    DelayedCall {
        id: focusAgain

        delay: 500
    }

    Rectangle {
        y: 3
        z: -1
        width: parent.width
        height: parent.height
        radius: parent.radius
        color: Theme.shade
    }
}
