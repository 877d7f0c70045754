import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kamro

// A column of fields that scrolls when the window is short, and keeps to a readable width when it is wide.
Flickable {
    id: root

    default property alias fields: column.data
    property alias spacing: column.spacing
    property real padding: 24
    property real maximumWidth: 420
    // Gives the column at least the form's height, for children with `Layout.fillHeight` to share.
    property bool fillsHeight: false

    contentHeight: column.height + 2 * padding
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.AutoFlickIfNeeded
    T.ScrollBar.vertical: ThinScrollBar {}

    FocusFollower {
        flickable: root
    }

    ColumnLayout {
        id: column

        x: Math.round((root.width - width) / 2)
        y: root.padding
        width: Math.min(root.maximumWidth, root.width - 2 * root.padding)
        height: Math.max(implicitHeight, root.fillsHeight ? root.height - 2 * root.padding : 0)
        spacing: 12
    }
}
