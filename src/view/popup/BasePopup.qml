pragma ComponentBehavior: Bound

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

    // A shadow 3 below the card, a quarter black, blurred over 4 by rings that fade outwards.
    Repeater {
        model: 4

        Rectangle {
            required property int index

            x: -index
            y: 3 - index
            z: -1
            width: root.width + 2 * index
            height: root.height + 2 * index
            radius: root.radius + index
            color: Qt.rgba(0, 0, 0, 0.25 / 4)
        }
    }
}
