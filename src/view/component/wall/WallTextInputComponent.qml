import QtQuick
import Kamro

// The compose bar of the wall and of a card's thread. It sends nothing itself: the send button raises
// `sendComment`, and the holder reads `commentText` and empties the bar or puts a text back. The holder keeps
// what the user types from `commentEdited`, which a text set from outside does not raise: the area holds line
// breaks as LF, and the holder's text keeps its own.
Rectangle {
    id: root

    // Writing the text that it already holds leaves the bar, and its cursor, as they are.
    property string commentText
    property alias prompt: messageTextInput.prompt
    // Chosen by what the user last typed: "wallTextInputRTL" for a text that starts in Hebrew.
    property string styleName: "wallTextInput"
    readonly property bool isWriting: messageTextInput.activeFocus
    readonly property real textAreaHeight: isWriting ? 65 : 30

    signal sendComment
    // The user has changed `commentText`.
    signal commentEdited

    onCommentTextChanged: {
        if (messageTextInput.text !== commentText)
            messageTextInput.showText(commentText);
    }

    implicitHeight: Math.min(80, Math.max(52, textAreaHeight + 2 * 5))
    color: Theme.surface

    MultyLineNativeTextArea {
        id: messageTextInput

        objectName: "commentText"
        x: root.LayoutMirroring.enabled ? sendMessageButton.width : 0
        width: root.width - sendMessageButton.width
        height: root.textAreaHeight
        anchors.verticalCenter: parent.verticalCenter
        maxHeight: 65
        verticalPadding: root.isWriting ? 8 : 5
        horizontalPadding: 12
        prompt: Texts.get("WallTextInputComponent.messageTextInputPrompt")
        onTextChanged: root.commentText = text
        onTextEdited: {
            root.commentText = text;
            root.styleName = RTLHelper.isRTL(text) ? "wallTextInputRTL" : "wallTextInput";
            root.commentEdited();
        }
        onAccepted: root.sendComment()
        onActiveFocusChanged: {
            if (!activeFocus)
                cursorPosition = text.length;
        }
    }

    SendMessageButton {
        id: sendMessageButton

        objectName: "sendComment"
        x: root.LayoutMirroring.enabled ? 0 : root.width - width
        width: 40 + 4
        height: root.height
        onSend: root.sendComment()
    }
}
