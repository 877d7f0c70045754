import QtQuick
import Kamro

// The content of a card's row: its text, at most four lines of it, and under it whatever its kind shows.
// The parts that take their own taps (a file, a link, a picture) say so by taking the press.
Column {
    id: root

    property WallMessageVO messageData
    // The picture that the row chose for the card; empty for kinds without one.
    property string imageSource
    property alias textLabel: textLabel
    // Enough for four lines; a card's text may be long beyond reading.
    readonly property string shownText: (messageData?.longDescription ?? "").slice(0, 1200)

    spacing: 10
    // The height that the column will take. A column sums its rows only when it next lays them out, after the
    // list has measured the new row; this follows the moment a row's text or width is known.
    readonly property real stackedHeight: {
        let sum = -spacing;
        for (let i = 0; i < children.length; ++i) {
            const child = children[i];
            if (child.visible && child.width > 0 && child.height > 0)
                sum += child.height + spacing;
        }
        return Math.max(0, sum);
    }

    // With its emoji drawn as in the comments; a tap anywhere on it opens them.
    EmojiLabel {
        id: textLabel

        objectName: "cardText"
        width: root.width
        visible: text !== ""
        text: root.shownText
        maximumLineCount: 4
        lineHeight: 1.1
        color: StyleConst.MESSAGE_TEXT_COLOR
    }
}
