import QtQuick
import QtQuick.Templates as T
import Kamro

// What all one-line inputs share: a prompt, an optional icon, and the direction of the text.
T.TextField {
    id: root

    property alias prompt: root.placeholderText
    property alias promptColor: root.placeholderTextColor
    property int promptSize: font.pixelSize
    property string promptFamily: font.family
    property string iconSource
    property bool isIconOnRight: false
    // How far the icon stands below the middle of the input; below 0, above it.
    property real iconOffset: 0
    property alias frame: frame
    property real sidePadding: frame.isUnderline ? 0 : 12
    readonly property real iconRoom: iconSource ? icon.width + 10 : 0

    implicitWidth: 200
    implicitHeight: Theme.touchSize
    leftPadding: sidePadding + (isIconOnRight ? 0 : iconRoom)
    rightPadding: sidePadding + (isIconOnRight ? iconRoom : 0)
    opacity: enabled ? 1 : 0.5
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textSize
    color: Theme.ink
    placeholderTextColor: Theme.secondaryInk
    selectionColor: Theme.accent
    selectedTextColor: Theme.lightInk
    selectByMouse: true
    horizontalAlignment: RTLHelper.isRTL(text) ? TextInput.AlignRight : TextInput.AlignLeft
    verticalAlignment: TextInput.AlignVCenter
    Accessible.name: prompt
    // Return takes the word being composed along, before whoever uses the input reads its text.
    onAccepted: UIUtil.commitWord()
    // A press on the word being composed would have Qt reset the keyboard, which some drop the word on.
    onPressed: {
        if (preeditText)
            UIUtil.commitWord();
    }

    InputFrame {
        id: frame

        anchors.fill: parent
        z: -1
        isFocused: root.activeFocus
    }

    Icon {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.iconOffset
        x: root.isIconOnRight ? root.width - width - root.sidePadding : root.sidePadding
        size: 20
        source: root.iconSource
    }

    AppLabel {
        anchors.verticalCenter: parent.verticalCenter
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        visible: root.length === 0 && root.preeditText === ""
        text: root.prompt
        color: root.promptColor
        font.family: root.promptFamily
        font.pixelSize: root.promptSize
        horizontalAlignment: root.horizontalAlignment
        Accessible.ignored: true
    }
}
