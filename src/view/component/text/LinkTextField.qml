import QtQuick
import Kamro

// A comment's text as typed, with its line breaks, emoji as pictures and web addresses as links that open in
// the browser. The one label that reads markup: the converter escapes whatever the text holds, and its only
// pictures are emoji, by their characters.
Text {
    id: root

    property string source

    textFormat: Text.RichText
    text: LinkTextConverter.getHtmlString(source, font.pixelSize)
    visible: source.length > 0
    color: Theme.ink
    linkColor: "#0000FF"
    font.pixelSize: Theme.textSize
    wrapMode: Text.Wrap
    horizontalAlignment: RTLHelper.isRTL(source) ? Text.AlignRight : Text.AlignLeft
    Accessible.role: Accessible.StaticText
    Accessible.name: source
    onLinkActivated: link => LinkTextConverter.openLink(link)

    HoverHandler {
        enabled: root.hoveredLink.length > 0
        cursorShape: Qt.PointingHandCursor
    }
}
