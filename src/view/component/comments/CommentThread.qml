pragma ComponentBehavior: Bound

import QtQuick
import Kamro

// A card's comments below the card itself, oldest first, each row of its comment's kind; it opens at the newest.
MobileActionList {
    id: root

    signal commentLongPress(WallCommentVO comment)

    objectName: "commentsList"
    emptyText: ""
    spacing: 2
    bottomMargin: 6

    // Made from its file, which ties it to no context of this one: a list's header needs a context of its own.
    actionContent: Qt.createComponent(UIUtil.urlOf("CommentsListHeader"))

    delegate: BaseCommentItemRenderer {
        onCommentLongPress: comment => root.commentLongPress(comment)
    }
}
