pragma ComponentBehavior: Bound

import QtQuick
import Kamro

// A comment's text as typed, with its line breaks, emoji as pictures and web addresses as links that open in
// the browser. The one label whose text is rich: the converter escapes whatever the text holds, its only
// pictures are emoji, and what it makes is written into the label's document directly, never read as HTML.
// The pictures are drawn over the label, where its layout has put them.
// On the keyboard, Tab goes from link to link, and Enter or Space opens the one reached.
// Cut to a number of lines, it ends the last with "…" and is as high as the lines shown.
Item {
    id: root

    property string source
    property alias font: label.font
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment
    property alias wrapMode: label.wrapMode
    property color linkColor: "#0000FF"
    // False where a tap on the text means something else, as on a card of the wall: addresses stay text.
    property alias hasLinks: pictures.hasLinks
    // The lines shown; 0 shows them all.
    property alias maximumLineCount: pictures.maximumLineCount
    // As a plain label's, in times the font's line, each line as high whatever it holds; 0 leaves each line
    // as high as what it holds.
    property alias lineHeight: pictures.lineHeight
    readonly property alias truncated: pictures.truncated
    // The link that the keyboard has reached, or -1.
    property int focusedLink: -1

    function openFocusedLink() {
        if (focusedLink >= 0 && focusedLink < pictures.links.length)
            LinkTextConverter.openLink(pictures.links[focusedLink].address);
    }

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    visible: source.length > 0
    activeFocusOnTab: pictures.links.length > 0
    onActiveFocusChanged: focusedLink = activeFocus ? 0 : -1
    Keys.onTabPressed: event => {
        const isBack = event.modifiers & Qt.ShiftModifier;
        event.accepted = isBack ? focusedLink > 0 : focusedLink < pictures.links.length - 1;
        if (event.accepted)
            focusedLink += isBack ? -1 : 1;
    }
    Keys.onBacktabPressed: event => {
        event.accepted = focusedLink > 0;
        if (event.accepted)
            --focusedLink;
    }
    Keys.onPressed: event => {
        event.accepted = [Qt.Key_Return, Qt.Key_Enter, Qt.Key_Space].includes(event.key);
        if (event.accepted)
            openFocusedLink();
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: source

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
        horizontalAlignment: RTLHelper.isRTL(root.source) ? TextEdit.AlignRight : TextEdit.AlignLeft
        Accessible.ignored: true
        onLinkActivated: link => LinkTextConverter.openLink(link)

        // Draws the emoji pictures in the room that the label keeps for them.
        EmojiLayer {
            anchors.fill: parent
            document: label.textDocument
        }
    }

    // Beside the label rather than in it: a pointer handler makes its item take every button.
    HoverHandler {
        enabled: label.hoveredLink.length > 0
        cursorShape: Qt.PointingHandCursor
    }

    // Made only for a text with links, which most are not.
    OnDemand {
        active: pictures.links.length > 0

        FocusRing {
            readonly property var link: root.focusedLink >= 0 ? pictures.links[root.focusedLink] ?? null : null
            readonly property bool isRightToLeft: label.horizontalAlignment === TextEdit.AlignRight
            // A link at the start of a wrapped line has its first position also at the end of the line before.
            readonly property rect before: link ? label.positionToRectangle(link.start) : Qt.rect(0, 0, 0, 0)
            readonly property rect first: link ? label.positionToRectangle(link.start + 1) : Qt.rect(0, 0, 0, 0)
            readonly property rect last: link ? label.positionToRectangle(link.end) : Qt.rect(0, 0, 0, 0)
            readonly property real startX: before.y === first.y ? before.x : isRightToLeft ? label.width : 0
            // A link that wraps is marked on its first line.
            readonly property real endX: last.y === first.y ? last.x : isRightToLeft ? 0 : label.width

            anchors.fill: undefined
            visible: link !== null
            x: Math.min(startX, endX) - 2
            y: label.y + first.y - 1
            width: Math.abs(endX - startX) + 4
            height: first.height + 2
            radius: 3
        }
    }

    LinkTextDocument {
        id: pictures

        document: label.textDocument
        markup: LinkTextConverter.getHtmlString(root.source, label.font.pixelSize)
        linkColor: root.linkColor
    }
}
