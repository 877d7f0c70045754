import QtQuick
import Kamro

// A row of a typed item: it hosts one content renderer, of the kind that the item calls for. Given another
// item of the same kind, it keeps its renderer and hands it the item; a kind without a renderer shows none.
MouseLongPressHolder {
    id: root

    // Chosen by the row for its item.
    property Component contentRenderer
    readonly property Item currentContentRenderer: contentLoader.item as Item
    // Where the renderer goes, declared by the row; the renderer takes its width.
    property Item contentHolder

    // A time of less than a day ago (or to come) as "HH:mm", an older one as "MMM, dd".
    function getDateTimeString(date: date): string {
        return WallRowUtil.getDateTimeString(date);
    }

    Loader {
        id: contentLoader

        parent: root.contentHolder
        width: parent?.width ?? 0
        active: root.contentHolder !== null
        sourceComponent: root.contentRenderer
    }
}
