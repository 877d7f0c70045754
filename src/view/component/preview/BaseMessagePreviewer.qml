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
    // The whole of the text that the label shows: the card's, unless its kind names another.
    property string messageText: selectedMessage?.longDescription ?? ""
    // While collapsed, the label is given only the beginning of a long text, still far more than its 3 lines
    // hold, as the wall's rows are: a text may be long beyond reading, and laying all of it out only to show
    // its start would hold the screen up.
    readonly property string shownMessageText: isMessageCollapsed ? beginningOf(messageText) : messageText
    readonly property bool isMessageTextCut: shownMessageText.length < messageText.length
    property real maxContentHeight: Math.max(Window.width, Window.height) / 3 + 60
    property int maxMessageTextLines: isMessageCollapsed ? 3 : 0
    property bool isMessageCollapsed: true
    property bool isMessageCollapsible: false
    property bool showBottomSeparator: true
    readonly property bool isRTL: RTLHelper.isRTL(selectedMessage?.longDescription ?? "")

    function beginningOf(text) {
        const length = 1200;
        if (text.length <= length)
            return text;
        // A character outside the basic plane is kept whole.
        const last = text.charCodeAt(length - 1);
        return text.slice(0, last >= 0xD800 && last <= 0xDBFF ? length - 1 : length);
    }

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
