import QtQuick
import Kamro

// Gives an input the keyboard once its screen has slid in.
DelayedCall {
    required property Item target

    delay: 250
    Component.onCompleted: start(() => {
        if (!PopupUtil.currentPopup && !CalloutHelper.currentCallout)
            target.forceActiveFocus();
    })
}
