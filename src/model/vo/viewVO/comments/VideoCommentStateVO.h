#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"

// The editor of video comments.
class VideoCommentStateVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    VideoCommentStateVO();
};
