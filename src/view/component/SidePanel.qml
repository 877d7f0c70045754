import QtQuick
import Kamro

// A dark panel that slides in from one side of its parent.
ModalScope {
    id: root

    property bool isOpened: false
    property bool isOnRight: false
    // What the panel shows. It is made when the panel first comes in, and kept from then on.
    property Component panelContent
    // How far it has come in.
    property real extent: isOpened ? width : 0

    // A swipe towards the side that it came from.
    signal swipedAway

    x: isOnRight ? parent.width - extent : extent - width
    width: Constants.MOBILE_MENU_WIDTH
    height: parent.height
    visible: isOpened || extent > 0
    active: isOpened

    Behavior on extent {
        NumberAnimation {
            duration: Constants.MOBILE_MENU_SHOW_DURATION
            easing.type: Easing.OutCubic
        }
    }

    InputBlocker {}

    Rectangle {
        id: body

        anchors.fill: parent
        color: Theme.panel

        EdgeShadow {
            angle: root.isOnRight ? StyleConst.USERS_MENU_SHADOW_ANGLE : StyleConst.SPACES_MENU_SHADOW_ANGLE
            strength: root.isOnRight ? StyleConst.USERS_MENU_SHADOW_ALPHA : StyleConst.SPACES_MENU_SHADOW_ALPHA
            shadowColor: root.isOnRight ? StyleConst.USERS_MENU_SHADOW_COLOR : StyleConst.SPACES_MENU_SHADOW_COLOR
        }

        OnDemand {
            active: root.visible
            isKept: true
            delegate: root.panelContent
        }
    }

    DragHandler {
        target: null
        yAxis.enabled: false
        onTranslationChanged: {
            if (root.isOpened && (root.isOnRight ? translation.x : -translation.x) > Theme.touchSize)
                root.swipedAway();
        }
    }
}
