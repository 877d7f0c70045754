/*
 * Turns a reply's rows into comments and merges them by comment id at either end of the held list.
 * The two id searches scan the whole list and do not rely on its order.
 */
#include "controller/utils/parse/CommentsParseUtils.h"

#include "controller/utils/CollectionUtil.h"
#include "kit/reflections/TransformerUtil.h"

kit::Items<WallCommentVO> CommentsParseUtils::comments(const QJsonValue &rows)
{
    return rows.isArray() ? kit::TransformerUtil::createArray<WallCommentVO>(rows)
                          : kit::Items<WallCommentVO>();
}

void CommentsParseUtils::appendNewer(kit::ObservableList<WallCommentVO> &held,
                                     const kit::Items<WallCommentVO> &newer)
{
    // takeOverKnown deals with the comments already held and returns the others, so only those are
    // appended.
    held.append(CollectionUtil::takeOverKnown(held, newer, &WallCommentVO::commentId));
}

void CommentsParseUtils::prependOlder(kit::ObservableList<WallCommentVO> &held,
                                      const kit::Items<WallCommentVO> &older)
{
    CollectionUtil::insertOlder(held, older, &WallCommentVO::commentId);
}

double CommentsParseUtils::newestId(const kit::ObservableList<WallCommentVO> &held)
{
    double newest = 0;
    for (const auto &comment : held)
        newest = std::max(newest, comment->commentId());
    return newest;
}

double CommentsParseUtils::oldestId(const kit::ObservableList<WallCommentVO> &held)
{
    // The minimum has to start from a real comment: starting from 0, as newestId does, would give
    // 0 for ids 7 and 12.
    if (held.isEmpty())
        return 0;
    double oldest = held.at(0)->commentId();
    for (const auto &comment : held)
        oldest = std::min(oldest, comment->commentId());
    return oldest;
}
