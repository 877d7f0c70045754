#pragma once

#include "model/vo/viewVO/comments/BaseCommentStateVO.h"

// The editor of video comments.
class VideoCommentStateVO : public BaseCommentStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    VideoCommentStateVO();
};
