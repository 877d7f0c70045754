import QtQuick
import Kamro

// What the content of a comment's bubble shares: the comment, the room it may take, and the opening of its file.
// Its parts are given their widths here rather than by a layout, so that a wrapped text knows its height as soon as
// the row is made.
Column {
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
    // The height that the column will take. A column sums its parts only when it next lays them out, after the
    // list has measured the new row; this follows the moment a part's text or size is known.
    readonly property real stackedHeight: {
        let sum = -spacing;
        for (let i = 0; i < children.length; ++i) {
            const child = children[i];
            if (child.visible && child.width > 0 && child.height > 0)
                sum += child.height + spacing;
        }
        return Math.max(0, sum);
    }

    // Pressed and held on a part that takes taps of its own.
    signal longPressed

    function imageClickHandler() {
        WallModel.openCommentFile(commentData);
    }

    spacing: StyleConst.MESSAGE_LAYOUT_PADDING
}
