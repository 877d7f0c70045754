import QtQuick
import Kamro

// A text with its line breaks and its emoji as pictures, keycaps whole and symbols in its colour. The converter
// escapes whatever the text holds, its only pictures are emoji, and what it makes is written into the label's
// document directly, never read as HTML; the pictures are drawn over the label, where its layout has put them.
// Without links, keyboard or focus, it is all that a name or a card's text on the wall needs, at the least cost
// of a row. Cut to a number of lines, it ends the last with "…" and is as high as the lines shown.
Item {
    id: root

    property string source
    property alias font: label.font
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment
    property alias wrapMode: label.wrapMode
    // Web addresses as links that open in the browser, in this colour.
    property alias hasLinks: pictures.hasLinks
    property alias linkColor: pictures.linkColor
    // The lines shown; 0 shows them all.
    property alias maximumLineCount: pictures.maximumLineCount
    // As a plain label's, in times the font's line, each line as high whatever it holds; 0 leaves each line
    // as high as what it holds.
    property alias lineHeight: pictures.lineHeight
    readonly property alias truncated: pictures.truncated
    // Each link's address and where it stands in the label.
    readonly property alias links: pictures.links
    readonly property alias label: label

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    TextEdit {
        id: label

        // Its first baseline where a plain label's stands.
        y: -pictures.baselineShift
        width: root.width
        // Its document is written by the pictures below; it is given no text of its own.
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: false
        activeFocusOnPress: false
        color: Theme.ink
        font.pixelSize: Theme.textSize
        wrapMode: TextEdit.Wrap
        Accessible.ignored: true
        onLinkActivated: link => LinkTextConverter.openLink(link)

        // Draws the emoji pictures in the room that the label keeps for them.
        EmojiLayer {
            anchors.fill: parent
            document: label.textDocument
        }
    }

    LinkTextDocument {
        id: pictures

        document: label.textDocument
        markup: LinkTextConverter.getHtmlString(root.source, label.font.pixelSize)
        hasLinks: false
    }
}
