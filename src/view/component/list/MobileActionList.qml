import QtQuick
import Kamro

// A list whose newest row is its last. It opens at its end and stays there while the reader does; anywhere
// else, the reader keeps their place whatever arrives.
BaseList {
    id: root

    // Scrolls with the rows, above the first.
    property alias actionContent: root.header
    // Whether a row that arrives at the end is shown even to a reader who is elsewhere: (row) => bool.
    property var followsArrival: null

    function scrollToEnd(animate: bool) {
        const start = contentY;
        place.pinToEnd();
        if (animate && contentY > start) {
            glide.from = Math.max(start, contentY - height);
            glide.to = contentY;
            glide.start();
        }
    }

    onModelChanged: place.followEnd()
    onMovementStarted: glide.stop()
    onContentHeightChanged: place.keepSoon()
    onHeightChanged: place.keepSoon()
    onContentYChanged: {
        if (!place.isSettling && !glide.running)
            place.isAtEnd = place.distanceToEnd() < 1;
    }

    QtObject {
        id: place

        property bool isAtEnd: true
        // From a change of the rows until the view has been put right; no movement is the reader's then.
        property bool isSettling: false
        property bool hasArrival: false
        // The first row in sight before rows came in above it, and how far down the view it stood.
        property int row: -1
        property real rowOffset: 0

        function distanceToEnd(): real {
            return root.originY + root.contentHeight - root.height - root.contentY;
        }

        function followEnd() {
            isAtEnd = true;
            row = -1;
            isSettling = true;
            keepSoon();
        }

        function pinToEnd() {
            glide.stop();
            isSettling = true;
            root.forceLayout();
            root.positionViewAtEnd();
            root.contentY += root.atYEnd ? 0 : root.bottomMargin;
            isAtEnd = true;
            row = -1;
            isSettling = false;
        }

        function markFirstRowInSight() {
            for (let y = 0; y < root.height && row < 0; y += 4)
                row = root.indexAt(root.width / 2, root.contentY + y);
            rowOffset = row < 0 ? 0 : root.itemAtIndex(row).y - root.contentY;
        }

        function expectRows(first: int, last: int, total: int) {
            if (!isSettling) {
                root.forceLayout();
                markFirstRowInSight();
            }
            if (first === total && (isAtEnd || distanceToEnd() < Theme.touchSize))
                hasArrival = hasArrival || row >= 0;
            if (first <= row)
                row += last - first + 1;
            isSettling = true;
            keepSoon();
        }

        function restoreRow() {
            root.forceLayout();
            if (root.itemAtIndex(row)?.y === root.contentY + rowOffset)
                return;
            root.positionViewAtIndex(row, ListView.Beginning);
            // A row of another kind's height may not be laid out yet; the view then stays where it was put.
            const item = root.itemAtIndex(row);
            if (item)
                root.contentY = item.y - rowOffset;
        }

        function keepSoon() {
            Qt.callLater(keep); // qmllint disable
        }

        function keep() {
            if (root.dragging)
                isAtEnd = false;
            if (hasArrival && !root.dragging)
                root.scrollToEnd(true);
            else if (isAtEnd && !glide.running)
                pinToEnd();
            else if (row >= 0 && row < root.count && !glide.running)
                restoreRow();
            row = -1;
            hasArrival = false;
            isSettling = false;
        }
    }

    NumberAnimation {
        id: glide

        target: root
        property: "contentY"
        duration: 500
        easing.type: Easing.OutCubic
        onFinished: place.pinToEnd()
    }

    Connections {
        function onRowsAboutToBeInserted(parent, first, last) {
            place.expectRows(first, last, root.model.rowCount());
        }

        function onRowsInserted(parent, first, last) {
            if (!root.followsArrival || last !== root.model.rowCount() - 1)
                return;
            for (let row = first; row <= last; ++row) {
                if (root.followsArrival(row))
                    place.hasArrival = true;
            }
        }

        function onRowsAboutToBeRemoved(parent, first, last) {
            if (place.row > last)
                place.row -= last - first + 1;
            else if (place.row >= first)
                place.row = -1;
            if (last - first + 1 === root.model.rowCount())
                place.followEnd();
        }

        function onHardRefresh() {
            root.scrollToEnd(true);
        }

        target: root.model ?? null
        ignoreUnknownSignals: true
    }
}
