pragma ComponentBehavior: Bound

import QtQuick
import Kamro

// A short text shown by itself: a name, a card's text on the wall, a poll's question. One with emoji draws them
// as the comments do, keycaps whole and symbols in its colour, in a text field without links; any other is a
// plain label. Both stand alike: lines of one height whatever they hold, the same first baseline, and "…"
// where the lines shown end.
Item {
    id: root

    property string text
    property alias color: plain.color
    property alias font: plain.font
    property alias maximumLineCount: plain.maximumLineCount
    property alias lineHeight: plain.lineHeight
    property alias horizontalAlignment: plain.horizontalAlignment
    readonly property bool hasEmoji: LinkTextConverter.hasEmoji(text, font.pixelSize)
    // Whether lines of the text were left out.
    readonly property bool truncated: hasEmoji ? field?.truncated ?? false : plain.truncated
    readonly property EmojiText field: rich.count > 0 ? rich.itemAt(0) as EmojiText : null

    // One with emoji takes the width that it is given: the width of its text alone would lay it out twice.
    implicitWidth: hasEmoji ? 0 : plain.implicitWidth
    implicitHeight: hasEmoji ? field?.implicitHeight ?? 0 : plain.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    AppLabel {
        id: plain

        width: root.width
        visible: !root.hasEmoji
        // Only one of the two lays the text out.
        text: root.hasEmoji ? "" : root.text
        wrapMode: maximumLineCount > 1 ? Text.Wrap : Text.NoWrap
        maximumLineCount: 1
        horizontalAlignment: RTLHelper.isRTL(root.text) ? Text.AlignRight : Text.AlignLeft
        Accessible.ignored: true
    }

    OnDemand {
        id: rich

        active: root.hasEmoji

        EmojiText {
            implicitWidth: 0
            width: root.width
            source: root.text
            font: plain.font
            color: plain.color
            maximumLineCount: plain.maximumLineCount
            lineHeight: plain.lineHeight
            horizontalAlignment: plain.horizontalAlignment
            // A single line is cut where the width ends, as the plain label elides it.
            wrapMode: plain.maximumLineCount > 1 ? TextEdit.Wrap : TextEdit.WrapAnywhere
            Accessible.ignored: true
        }
    }
}
