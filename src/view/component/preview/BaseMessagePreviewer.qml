import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kamro

// The card shown in full: its author, its content in an area of at most a third of the window, and a button
// that shows the rest of a long text. Each kind puts its content in, and says when the button is offered.
Rectangle {
    id: root

    property WallMessageVO selectedMessage
    default property alias messagePreviewContent: content.data
    // The card's text, 3 lines high while collapsed.
    property LinkTextField messageLabel
    property real maxContentHeight: Math.max(Window.width, Window.height) / 3 + 60
    property int maxMessageTextLines: isMessageCollapsed ? 3 : 0
    property bool isMessageCollapsed: true
    property bool isMessageCollapsible: false
    property bool showBottomSeparator: true
    readonly property bool isRTL: RTLHelper.isRTL(selectedMessage?.longDescription ?? "")

    function openFile() {
        WallModel.openCardFile(WallModel.cardsListViewVO.selectedWallMessage, true);
    }

    implicitHeight: column.implicitHeight
    color: StyleConst.SELECTED_CARD_BG_COLOR
    onSelectedMessageChanged: isMessageCollapsed = true

    ColumnLayout {
        id: column

        anchors.fill: parent
        spacing: 0

        SelectedMessageAuthorComponent {
            selectedCard: root.selectedMessage
            showBottomSeparator: root.showBottomSeparator
            Layout.fillWidth: true
        }

        Flickable {
            id: scroller

            clip: true
            contentHeight: content.implicitHeight + 2 * StyleConst.SELECTED_CARD_LAYOUT_PADDING
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, root.maxContentHeight)

            ColumnLayout {
                id: content

                x: StyleConst.SELECTED_CARD_LAYOUT_PADDING
                y: StyleConst.SELECTED_CARD_LAYOUT_PADDING
                width: scroller.width - 2 * x
                spacing: StyleConst.SELECTED_CARD_LAYOUT_GAP
            }

            T.ScrollBar.vertical: ThinScrollBar {}
        }

        LinkButtonSkin {
            objectName: "isMessageCollapsed"
            visible: root.isMessageCollapsible
            text: Texts.get(root.isMessageCollapsed ? "CardDetailsView.showMore" : "CardDetailsView.showLess")
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 4
            onClicked: root.isMessageCollapsed = !root.isMessageCollapsed
        }
    }
}
