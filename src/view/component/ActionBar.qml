import QtQuick
import QtQuick.Layouts
import Kamro

// A screen's title bar. Its children are the actions at its end.
ShadowContainer {
    id: root

    property string title
    property string subtitle
    // Leads with the menu button in place of the back button.
    property bool hasMenu: false
    // A page that is left only by its own buttons shows neither.
    property bool hasBack: true
    default property alias actions: actionRow.data

    signal backRequested
    signal menuRequested

    implicitHeight: StyleConst.ACTION_BAR_HEIGHT
    width: parent.width
    Layout.fillWidth: true

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: root.hasMenu || root.hasBack ? 2 : 14
        anchors.rightMargin: 2
        spacing: 6

        SimpleIconActionButtonSkin {
            objectName: root.hasMenu ? "isMenuOpened" : "goBack"
            visible: root.hasMenu || root.hasBack
            text: root.hasMenu ? Texts.get("ActionBar.menu") : Texts.get("ActionBar.back")
            iconSource: root.hasMenu ? Icons.menu : Icons.viewBackIcon
            onClicked: root.hasMenu ? root.menuRequested() : root.backRequested()
        }

        Column {
            Layout.fillWidth: true

            EmojiLabel {
                objectName: "title"
                width: parent.width
                text: root.title
                color: Theme.lightInk
                font.pixelSize: Theme.titleSize
                font.bold: true
                horizontalAlignment: Text.AlignLeft
            }

            SecondaryLabel {
                objectName: "subtitle"
                width: parent.width
                visible: text !== ""
                text: root.subtitle
                color: Theme.lightInk
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
            }
        }

        Row {
            id: actionRow
        }
    }
}
