import QtQuick
import Kamro

// Above a card's thread: the card in full, and the button that brings earlier comments.
Column {
    id: root

    readonly property WallMessageVO selectedMessage: WallModel.cardsListViewVO.selectedWallMessage
    readonly property int commentCount: selectedMessage?.commentsCollection.count ?? 0

    width: parent ? parent.width : 0
    spacing: 0

    SelectedMessagePreviewComponent {
        objectName: "selectedMessagePreview"
        width: parent.width
        selectedItem: root.selectedMessage
    }

    Separator {
        width: parent.width
    }

    LinkButtonSkin {
        objectName: "loadOlderComments"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.commentCount >= 30 && !(root.selectedMessage?.fullHistoryLoaded ?? true)
        text: Texts.get("CardDetailsView.olderComments")
        iconSource: Icons.history
        onClicked: WallModel.cardsDetailViewVO.loadComments(true)
    }

    SecondaryLabel {
        width: parent.width
        visible: root.selectedMessage !== null && root.commentCount === 0
        topPadding: 24
        bottomPadding: 24
        leftPadding: 24
        rightPadding: 24
        text: Texts.get("CardDetailsView.emptyComments")
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
