#include "model/vo/comment/LoadWallCommentsVo.h"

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

#include "moc_LoadWallCommentsVo.cpp"
