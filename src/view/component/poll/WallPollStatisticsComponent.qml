pragma ComponentBehavior: Bound

import QtQuick
import Kamro

// The results of a poll: one row for each answer that has a text, coloured by its place among them.
Column {
    id: root

    property PollVO poll

    spacing: 6

    Repeater {
        model: root.poll?.pollVotes ?? null

        MobilePollVotingResItemRenderer {
            required property VoteVO item
            required property int index

            width: root.width
            vote: item
            itemIndex: index
        }
    }
}
