import QtQuick

// Keeps the keyboard among its children while it is `active`, and then hands it back to where it was. Escape
// asks it to close.
FocusScope {
    id: root

    property bool active: false
    default property alias content: holder.data
    // What had the keyboard before this took it.
    property Item formerFocus: null

    signal escaped

    function takeFocus() {
        if (active) {
            if (!activeFocus)
                formerFocus = Window.activeFocusItem;
            holder.forceActiveFocus();
            return;
        }
        const former = formerFocus;
        formerFocus = null;
        const hadFocus = activeFocus;
        // Let go first: a scope around this one keeps this as its focus otherwise, and so hands the keyboard
        // straight back in whenever it is given the focus, as when it had it before.
        focus = false;
        if (hadFocus && former?.visible && former.enabled)
            former.forceActiveFocus();
    }

    function wrapTo(item: Item) {
        (item === first || item === last ? holder : item).forceActiveFocus(Qt.TabFocusReason);
    }

    onActiveChanged: takeFocus()
    Component.onCompleted: takeFocus()
    Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
    Keys.onEscapePressed: escaped()

    TabStop {
        id: first

        onReached: root.wrapTo(last.nextItemInFocusChain(false))
    }

    Item {
        id: holder

        anchors.fill: parent
        Keys.onTabPressed: root.wrapTo(first.nextItemInFocusChain(true))
        Keys.onBacktabPressed: root.wrapTo(last.nextItemInFocusChain(false))
    }

    TabStop {
        id: last

        onReached: root.wrapTo(first.nextItemInFocusChain(true))
    }

    component TabStop: Item {
        signal reached

        activeFocusOnTab: true
        onActiveFocusChanged: {
            if (activeFocus)
                reached();
        }
    }
}
