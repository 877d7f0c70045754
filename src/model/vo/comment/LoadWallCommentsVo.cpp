/*
 * Holds the parameters for loading a card's comments, set either directly or from an invocation
 * that names the card.
 */
#include "model/vo/comment/LoadWallCommentsVo.h"

#include "model/vo/InvokeDataVO.h"

LoadWallCommentsVo::LoadWallCommentsVo(const QString &courseId, const QString &mediaId, double feedbackId,
                                       double wallKind, double pollId, double groupId, double lastId)
    : courseId(courseId)
    , mediaId(mediaId)
    , feedbackId(feedbackId)
    , wallKind(wallKind)
    , pollId(pollId)
    , groupId(groupId)
    , lastId(lastId)
{}

void LoadWallCommentsVo::getFromInvokeData(const InvokeDataVO *target)
{
    if (!target)
        return;

    courseId = target->courseId();
    courseKey = target->courseKey();
    mediaId = target->medId();
    wallKind = kit::toNumber(target->coomKind());
    feedbackId = kit::toNumber(target->feedId());
    pollId = kit::toNumber(target->pollId());
    groupId = target->groupId();
    // The old paging position belongs to the previous card, so loading starts again at the newest
    // page.
    lastId = 0;
    // These requests stay set until clearNotificationState() drops the room and spaces; it leaves
    // getCard at 1.
    getCard = getSpaces = getRoom = 1;
}

#include "moc_LoadWallCommentsVo.cpp"
