#include "controller/utils/parse/CommentsParseUtils.h"

#include "controller/utils/CollectionUtil.h"
#include "kit/reflections/TransformerUtil.h"

namespace {

kit::Items<WallCommentVO> takeOver(const kit::ObservableList<WallCommentVO> &held,
                                   const kit::Items<WallCommentVO> &fresh)
{
    return CollectionUtil::takeOverKnown(held, fresh, &WallCommentVO::commentId);
}

} // namespace

kit::Items<WallCommentVO> CommentsParseUtils::comments(const QJsonValue &rows)
{
    return rows.isArray() ? kit::TransformerUtil::createArray<WallCommentVO>(rows)
                          : kit::Items<WallCommentVO>();
}

void CommentsParseUtils::appendNewer(kit::ObservableList<WallCommentVO> &held,
                                     const kit::Items<WallCommentVO> &newer)
{
    held.append(takeOver(held, newer));
}

void CommentsParseUtils::prependOlder(kit::ObservableList<WallCommentVO> &held,
                                      const kit::Items<WallCommentVO> &older)
{
    kit::Items<WallCommentVO> added = takeOver(held, older);
    std::ranges::reverse(added);
    held.insert(0, added);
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
    if (held.isEmpty())
        return 0;
    double oldest = held.at(0)->commentId();
    for (const auto &comment : held)
        oldest = std::min(oldest, comment->commentId());
    return oldest;
}
