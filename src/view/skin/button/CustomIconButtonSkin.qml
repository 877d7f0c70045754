import QtQuick
import Kamro

// A row of a side panel, with an icon and a label.
MenuButtonSkin {
    id: root

    property bool isShowShadow: false

    iconColor: Theme.faintInk
    downBgColor: ColorConstants.COMMUNITY_SPACE_RENDERER_DOWN_COLOR
    upTextColor: Theme.lightInk

    EdgeShadow {
        visible: root.isShowShadow
        angle: 270
        shadowColor: ColorConstants.COMMUNITY_SPACE_RENDERER_SELECTED_COLOR
        strength: 0.5
    }

    Separator {
        visible: root.isShowShadow
        width: root.width
        color: Theme.lightInk
        opacity: 0.05
    }
}
