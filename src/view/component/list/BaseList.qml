import QtQuick
import QtQuick.Templates as T
import Kamro

// A virtual list with a scroll bar, and a sentence for when it is empty.
ListView {
    id: root

    property alias emptyText: emptyLabel.text
    property alias emptyTextColor: emptyLabel.color

    clip: true
    currentIndex: -1
    keyNavigationEnabled: false
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ThinScrollBar {}

    FocusFollower {
        flickable: root
    }

    EmptyListLabel {
        id: emptyLabel

        // Below the header, which may be tall.
        anchors.verticalCenterOffset: (root.headerItem?.height ?? 0) / 2
        visible: root.count === 0 && (root.headerItem?.height ?? 0) + height < root.height
    }
}
