#pragma once

#include "model/vo/viewVO/comments/BaseCommentStateVO.h"

// The editor of picture comments.
class ImageCommentStateVO : public BaseCommentStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    ImageCommentStateVO();
};
