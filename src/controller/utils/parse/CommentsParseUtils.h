#pragma once

#include "kit/collections/ObservableList.h"
#include "model/vo/comment/WallCommentVO.h"

#include <QJsonValue>

// The merges of the comments that a reply brings. A known comment is updated in place and keeps its place;
// none is ever removed.
class CommentsParseUtils
{
public:
    CommentsParseUtils() = delete;

    // What is no list of rows counts as an empty one.
    static kit::Items<WallCommentVO> comments(const QJsonValue &rows);
    // The new ones go to the end, in the reply's order.
    static void appendNewer(kit::ObservableList<WallCommentVO> &held, const kit::Items<WallCommentVO> &newer);
    // The reply lists older comments newest first, so the new ones go in backwards, at the top.
    static void prependOlder(kit::ObservableList<WallCommentVO> &held,
                             const kit::Items<WallCommentVO> &older);
    // The greatest and the smallest comment id held; 0 for none.
    static double newestId(const kit::ObservableList<WallCommentVO> &held);
    static double oldestId(const kit::ObservableList<WallCommentVO> &held);
};
