import QtQuick
import Kamro

// One answer of the vote form, which a tap chooses or unchooses.
BaseButton {
    id: root

    required property VoteVO vote
    required property int itemIndex
    readonly property bool isRTL: RTLHelper.isRTL(vote.answer)

    signal changePollAnswer(VoteVO vote)

    objectName: "changePollAnswer"
    visible: vote.answer.length > 0
    implicitHeight: StyleConst.VOTE_RENDERER_HEIGHT
    leftPadding: StyleConst.VOTE_RENDERER_PADDING
    rightPadding: StyleConst.VOTE_RENDERER_PADDING
    text: vote.answer
    checkable: false
    cornerRadius: 2
    upBgColor: vote.selected ? Constants.VOTE_COLORS[itemIndex % 5] : Theme.surface
    downBgColor: Constants.VOTE_COLORS[itemIndex % 5]
    borderColor: Constants.VOTE_BORDER_COLORS[itemIndex % 5]
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: vote.selected
    onClicked: changePollAnswer(vote)

    contentItem: AppLabel {
        text: root.vote.answer
        wrapMode: Text.Wrap
        maximumLineCount: 2
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: root.isRTL ? Text.AlignRight : Text.AlignLeft
        Accessible.ignored: true
    }
}
