import QtQuick
import QtQuick.Templates as T
import Kamro

// A text of several lines. It grows with the text up to `maxHeight`, and scrolls from there on.
FocusScope {
    id: root

    property alias text: area.text
    property alias prompt: area.placeholderText
    property alias color: area.color
    property alias font: area.font
    property alias cursorPosition: area.cursorPosition
    property alias readOnly: area.readOnly
    property alias frame: frame
    property real horizontalPadding: 12
    property real verticalPadding: 13
    property real topPadding: verticalPadding
    property real bottomPadding: verticalPadding
    property real minHeight: 0
    property real maxHeight: Infinity

    // The text changed while the user was in it, other than by `showText`.
    signal textEdited
    // Ctrl+Enter.
    signal accepted

    // Shows a text to go on writing, with the cursor at its end, as a one-line input puts it. The change is
    // not the user's, so it raises no `textEdited`: the area holds line breaks as LF, and whoever handed over
    // the text keeps it in its own form.
    function showText(value: string) {
        shown.isShowing = true;
        area.text = value;
        area.cursorPosition = area.length;
        shown.isShowing = false;
    }

    implicitWidth: 200
    implicitHeight: Math.min(maxHeight, Math.max(minHeight, area.implicitHeight))
    opacity: enabled ? 1 : 0.5
    Accessible.name: prompt

    QtObject {
        id: shown

        property bool isShowing: false
    }

    InputFrame {
        id: frame

        anchors.fill: parent
        visible: false
        isFocused: root.activeFocus
    }

    Flickable {
        anchors.fill: parent
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: ThinScrollBar {}

        T.TextArea.flickable: T.TextArea {
            id: area

            implicitHeight: Math.ceil(contentHeight) + topPadding + bottomPadding
            leftPadding: root.horizontalPadding
            rightPadding: root.horizontalPadding
            topPadding: root.topPadding
            bottomPadding: root.bottomPadding
            focus: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textSize
            color: Theme.ink
            selectionColor: Theme.accent
            selectedTextColor: Theme.lightInk
            selectByMouse: true
            horizontalAlignment: RTLHelper.isRTL(text) ? TextEdit.AlignRight : TextEdit.AlignLeft
            Accessible.name: root.Accessible.name
            // Tab moves the focus rather than typing; Shift+Tab may come as either key.
            Keys.onTabPressed: event => nextItemInFocusChain(!(event.modifiers & Qt.ShiftModifier)).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            Keys.onReturnPressed: event => {
                event.accepted = event.modifiers === Qt.ControlModifier;
                if (event.accepted) {
                    UIUtil.commitWord();
                    root.accepted();
                }
            }
            onTextChanged: {
                if (activeFocus && !shown.isShowing)
                    root.textEdited();
            }
            // A press on the word being composed would have Qt reset the keyboard, which some drop the word on.
            onPressed: {
                if (preeditText)
                    UIUtil.commitWord();
            }
        }
    }

    AppLabel {
        x: root.horizontalPadding
        y: root.topPadding
        width: root.width - 2 * x
        visible: area.length === 0 && area.preeditText === ""
        text: root.prompt
        color: Theme.secondaryInk
        font.pixelSize: area.font.pixelSize
        Accessible.ignored: true
    }
}
