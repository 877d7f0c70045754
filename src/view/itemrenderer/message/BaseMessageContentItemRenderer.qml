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

    AppLabel {
        id: textLabel

        objectName: "cardText"
        width: root.width
        visible: text !== ""
        text: root.shownText
        wrapMode: Text.Wrap
        maximumLineCount: 4
        color: StyleConst.MESSAGE_TEXT_COLOR
        lineHeight: 1.1
    }
}
