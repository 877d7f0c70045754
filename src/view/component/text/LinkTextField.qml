import QtQuick
import Kamro

// A comment's text as typed, with its line breaks, emoji as pictures and web addresses as links that open in
// the browser. The one label that reads markup: the converter escapes whatever the text holds, and its only
// pictures are emoji, which its document holds before it is given the text.
Item {
    id: root

    property string source
    property alias font: label.font
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment
    property color linkColor: "#0000FF"
    // The lines shown; 0 shows them all.
    property int maximumLineCount: 0
    readonly property bool truncated: maximumLineCount > 0 && label.lineCount > maximumLineCount

    implicitWidth: label.implicitWidth
    implicitHeight: truncated ? maximumLineCount * metrics.lineSpacing : label.implicitHeight
    clip: truncated
    visible: source.length > 0
    Accessible.role: Accessible.StaticText
    Accessible.name: source

    TextEdit {
        id: label

        width: root.width
        textFormat: TextEdit.RichText
        text: pictures.text
        readOnly: true
        selectByMouse: false
        activeFocusOnPress: false
        color: Theme.ink
        font.pixelSize: Theme.textSize
        wrapMode: TextEdit.Wrap
        horizontalAlignment: RTLHelper.isRTL(root.source) ? TextEdit.AlignRight : TextEdit.AlignLeft
        Accessible.ignored: true
        onLinkActivated: link => LinkTextConverter.openLink(link)

        HoverHandler {
            enabled: label.hoveredLink.length > 0
            cursorShape: Qt.PointingHandCursor
        }
    }

    EmojiDocument {
        id: pictures

        document: label.textDocument
        // The text's own quotes are escaped, so only the links' colour is written in them.
        markup: {
            const converted = LinkTextConverter.getHtmlString(root.source, label.font.pixelSize);
            return Qt.colorEqual(root.linkColor, "#0000FF") ? converted : converted.replace(/"#0000FF"/g, `"${root.linkColor}"`);
        }
    }

    FontMetrics {
        id: metrics

        font: label.font
    }
}
