import QtQuick

// Keeps the keyboard among its children while it is `active`. Escape asks it to close.
FocusScope {
    id: root

    property bool active: false
    default property alias content: holder.data

    signal escaped

    function takeFocus() {
        if (active)
            holder.forceActiveFocus();
        else
            focus = false;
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
