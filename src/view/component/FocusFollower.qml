import QtQuick

// Scrolls a view so that the control with the keyboard's focus is in sight.
Item {
    id: root

    required property Flickable flickable
    readonly property Item focusItem: Window.activeFocusItem

    function holds(item: Item): bool {
        return item !== null && (item.parent === flickable.contentItem || holds(item.parent));
    }

    visible: false
    onFocusItemChanged: {
        if (!holds(focusItem) || focusItem.height > flickable.height)
            return;
        const top = focusItem.mapToItem(flickable.contentItem, 0, 0).y;
        flickable.contentY = Math.min(top, Math.max(flickable.contentY, top + focusItem.height - flickable.height));
    }
}
