import QtQuick
import QtQuick.Layouts
import Kamro

// What the content of a comment's bubble shares: the comment, the room it may take, and the opening of its file.
ColumnLayout {
    id: root

    property WallCommentVO commentData
    // Of the comment's picture, or of its video's still.
    property string imageSource
    property real timeLabelWidth: 0
    property color textColor: StyleConst.MESSAGE_TEXT_COLOR
    // The width of the row that holds it.
    property real rowWidth: 0
    readonly property real contentMaxWidth: Math.max(0, rowWidth - 75 - timeLabelWidth - 2 * StyleConst.MESSAGE_LAYOUT_PADDING)
    readonly property bool isRTL: RTLHelper.isRTL(commentData?.messageText ?? "")

    // Pressed and held on a part that takes taps of its own.
    signal longPressed

    function imageClickHandler() {
        WallModel.openCommentFile(commentData);
    }

    spacing: StyleConst.MESSAGE_LAYOUT_PADDING
}
