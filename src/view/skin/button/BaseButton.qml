import QtQuick
import QtQuick.Templates as T
import Kamro

// What all buttons share: the ground, its pressed and focused states, and the keyboard.
T.Button {
    id: root

    property string iconSource
    property real iconSize: Theme.iconSize
    // Clear leaves the icon its own colours.
    property color iconColor: Theme.clear
    property color upBgColor: Theme.clear
    property color downBgColor: Theme.shade
    property color borderColor: Theme.clear
    property color focusColor: Theme.accent
    property real cornerRadius: Theme.radius

    implicitWidth: Math.max(Theme.touchSize, Math.ceil(implicitContentWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchSize, implicitContentHeight + topPadding + bottomPadding)
    opacity: enabled ? 1 : 0.5
    // A click leaves the focus in the text that is being written.
    focusPolicy: Qt.TabFocus
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    // The word that the keyboard is composing goes into its text before anything reads the text. These
    // handlers come before those of whoever uses the button, as a type's own handlers do.
    onPressed: UIUtil.commitWord()
    onClicked: UIUtil.commitWord()

    background: Rectangle {
        radius: root.cornerRadius
        color: root.down ? root.downBgColor : root.upBgColor
        border.width: root.borderColor.a > 0 ? 1 : 0
        border.color: root.borderColor

        FocusRing {
            visible: root.visualFocus
            radius: root.cornerRadius
            border.color: root.focusColor
        }
    }

    HoverHandler {
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
