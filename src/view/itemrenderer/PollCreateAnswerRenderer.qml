import QtQuick
import Kamro

// One answer of a poll being written. Enter asks for the next answer.
Item {
    id: root

    required property VoteVO item
    required property int index

    signal enterClicked(int index)

    function setFocusToRenderer() {
        answerTextInput.forceActiveFocus(Qt.TabFocusReason);
    }

    objectName: "answer" + (index + 1)
    implicitWidth: 200
    implicitHeight: StyleConst.POLL_CREATE_ANSWER_HEIGHT

    SimpleBorderNativeTextInputMobileSkin {
        id: answerTextInput

        objectName: "answer"
        anchors.fill: parent
        sidePadding: StyleConst.POLL_CREATE_ANSWER_PADDING
        font.pixelSize: 15
        text: root.item?.answer ?? ""
        prompt: Texts.get("EditPollView.answerPrompt", root.index + 1)
        EnterKey.type: Qt.EnterKeyNext
        onTextEdited: root.item.answer = text
        onAccepted: root.enterClicked(root.index)
    }
}
