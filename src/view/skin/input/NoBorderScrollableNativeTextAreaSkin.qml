import QtQuick
import Kamro

// A bare text area, without a box or padding.
MultyLineNativeTextArea {
    horizontalPadding: 0
    verticalPadding: 0
    color: ColorConstants.APP_MAIN_COLOR
}
