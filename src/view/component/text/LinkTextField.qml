pragma ComponentBehavior: Bound

import QtQuick
import Kamro

// A comment's text as typed, with its emoji as pictures and web addresses as links that open in the browser.
// On the keyboard, Tab goes from link to link, and Enter or Space opens the one reached.
EmojiText {
    id: root

    // The link that the keyboard has reached, or -1.
    property int focusedLink: -1

    function openFocusedLink() {
        if (focusedLink >= 0 && focusedLink < root.links.length)
            LinkTextConverter.openLink(root.links[focusedLink].address);
    }

    hasLinks: true
    linkColor: "#0000FF"
    horizontalAlignment: RTLHelper.isRTL(source) ? TextEdit.AlignRight : TextEdit.AlignLeft

    visible: source.length > 0
    activeFocusOnTab: root.links.length > 0
    onActiveFocusChanged: focusedLink = activeFocus ? 0 : -1
    Keys.onTabPressed: event => {
        const isBack = event.modifiers & Qt.ShiftModifier;
        event.accepted = isBack ? focusedLink > 0 : focusedLink < root.links.length - 1;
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

    // Beside the label rather than in it: a pointer handler makes its item take every button.
    HoverHandler {
        enabled: root.label.hoveredLink.length > 0
        cursorShape: Qt.PointingHandCursor
    }

    // Made only for a text with links, which most are not.
    OnDemand {
        active: root.links.length > 0

        FocusRing {
            readonly property var link: root.focusedLink >= 0 ? root.links[root.focusedLink] ?? null : null
            readonly property bool isRightToLeft: label.horizontalAlignment === TextEdit.AlignRight
            // A link at the start of a wrapped line has its first position also at the end of the line before.
            readonly property TextEdit label: root.label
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
}
