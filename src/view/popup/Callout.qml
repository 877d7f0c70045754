import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kamro

// A menu in the middle of the window. Declare it in a screen, with its rows as children; it stays unseen
// until it is opened, and PopupLayer then takes it over the screen.
Rectangle {
    id: root

    property alias title: heading.text
    default property alias rows: column.data
    // The least distance from the window's edges.
    property real margin: 24
    readonly property bool isOpen: CalloutHelper.currentCallout === root

    signal opened
    signal closed

    function open() {
        CalloutHelper.openCallout(root);
    }

    function close() {
        if (isOpen)
            CalloutHelper.closeCallout();
    }

    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height - height) / 2)
    implicitWidth: 280
    implicitHeight: column.implicitHeight + 2 * scroller.anchors.topMargin
    width: Math.min(implicitWidth, parent.width - 2 * margin)
    height: Math.min(implicitHeight, parent.height - 2 * margin)
    visible: isOpen
    radius: 6
    color: Theme.surface
    Accessible.role: Accessible.PopupMenu
    Accessible.name: title
    onIsOpenChanged: isOpen ? opened() : closed()

    InputBlocker {}

    Flickable {
        id: scroller

        anchors.fill: parent
        anchors.margins: root.border.width
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        contentHeight: column.height
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: ThinScrollBar {}

        FocusFollower {
            flickable: scroller
        }

        ColumnLayout {
            id: column

            width: scroller.width
            spacing: 0

            SecondaryLabel {
                id: heading

                visible: text !== ""
                padding: 12
                leftPadding: 20
                rightPadding: 20
                font.pixelSize: 13
                font.bold: true
                maximumLineCount: 1
                Layout.fillWidth: true
            }
        }
    }
}
