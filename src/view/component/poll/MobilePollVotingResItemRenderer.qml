import QtQuick
import QtQuick.Layouts
import Kamro

// One answer of a poll's results: the answer, its votes with their share, and a bar as wide as the share.
// A right-to-left answer mirrors the row.
Item {
    id: root

    required property VoteVO vote
    required property int itemIndex
    readonly property real percent: vote.percent
    readonly property bool isRTL: RTLHelper.isRTL(vote.answer)

    visible: vote.answer.length > 0
    implicitHeight: 30
    LayoutMirroring.enabled: isRTL
    LayoutMirroring.childrenInherit: true
    Accessible.role: Accessible.StaticText
    Accessible.name: vote.answer + ", " + count.text

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: Constants.VOTE_BGCOLORS[root.itemIndex % 5]
    }

    Rectangle {
        anchors.left: parent.left
        width: Math.min(1, Math.max(0, root.percent)) * parent.width
        height: parent.height
        visible: width > 0
        radius: 5
        color: Constants.VOTE_COLORS[root.itemIndex % 5]
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 5

        AppLabel {
            text: root.vote.answer
            maximumLineCount: 1
            horizontalAlignment: root.isRTL ? Text.AlignRight : Text.AlignLeft
            Accessible.ignored: true
            Layout.fillWidth: true
        }

        AppLabel {
            id: count

            text: root.vote.answerCount + " (" + (root.percent * 100).toFixed(2) + "%)"
            color: Constants.VOTE_TEXT_COLORS[root.itemIndex % 5]
            font.pixelSize: Theme.smallSize + 1
            font.bold: true
            Accessible.ignored: true
        }
    }
}
