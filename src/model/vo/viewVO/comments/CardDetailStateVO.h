#pragma once

#include "model/vo/comment/LoadWallCommentsVo.h"
#include "model/vo/viewVO/ConditionalUpdateViewStateVO.h"

// The selected card in full, with its comments.
class CardDetailStateVO : public ConditionalUpdateViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    CardDetailStateVO();

    void loadComments(bool = false, bool = false) {}
    void loadCommentsFromNotification() {}
    void uploadDrawnImage(const QString &, const QString &) {}

    std::shared_ptr<LoadWallCommentsVo> loadCommentsInfo;

    kit::EventPtr textCommentStateEvent;
    kit::EventPtr imageCommentStateEvent;
    kit::EventPtr videoCommentStateEvent;
};
