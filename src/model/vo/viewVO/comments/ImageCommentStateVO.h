#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"

// The editor of picture comments.
class ImageCommentStateVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    ImageCommentStateVO();
};
