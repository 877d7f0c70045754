pragma Singleton

import QtQuick
import Kamro.App // not Kamro: two singletons that import their own module wait for each other

// The palette and the measures of the application's look.
QtObject {
    readonly property color accent: ColorConstants.APP_MAIN_COLOR
    readonly property color accentPressed: "#398DE6"
    readonly property color accentLight: "#649FF3"
    readonly property color background: ColorConstants.MAIN_APP_BG_COLOR
    readonly property color surface: "#FFFFFF"
    readonly property color surfacePressed: "#EBEBEB"
    readonly property color tilePressed: "#D3D3D3"
    readonly property color inset: "#F2F5F8"
    readonly property color panel: ColorConstants.COMMUNITY_MENU_BG
    readonly property color viewerBackground: "#14171A"
    readonly property color panelRaised: "#474F59"

    readonly property color ink: ColorConstants.MAIN_TEXT_COLOR
    readonly property color secondaryInk: "#667079"
    readonly property color lightInk: "#FFFFFF"
    readonly property color faintInk: "#ADB4BE"
    readonly property color inputInk: "#3F3F3F"
    readonly property color codeInk: "#000000"
    readonly property color promptInk: "#A3A8B1"
    readonly property color termsInk: "#8A8A8A"

    readonly property color line: "#DCE1E6"
    readonly property color border: "#CCD2D9"
    readonly property color codeBorder: "#D5D9DB"
    readonly property color calloutBorder: "#676D76"

    readonly property color badge: "#E06055"
    // The plain count badge's own red, and the red of the rimmed one over pictures.
    readonly property color countBadge: "#FF0000"
    readonly property color rimmedBadge: "#E04638"
    readonly property color danger: "#D63C3C"
    readonly property color success: "#219E62"
    readonly property color warning: "#D9A514"
    readonly property color progressTrack: "#303030"
    readonly property color facebook: "#3B5998"
    readonly property color facebookPressed: "#3668B3"
    readonly property color googlePressed: "#D94E41"

    // Laid over whatever is beneath.
    readonly property color clear: "transparent"
    readonly property color shade: "#1A000000"
    readonly property color glow: "#33FFFFFF"
    readonly property color selection: "#4DBEC2C5"
    readonly property color scrim: "#66000000"

    readonly property string fontFamily: "Roboto"
    readonly property int textSize: 15
    readonly property int titleSize: 17
    readonly property int smallSize: 12

    readonly property int touchSize: 44
    readonly property int iconSize: 24
    readonly property int radius: 5
    readonly property int fadeDuration: 120
}
