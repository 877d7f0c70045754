#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"

// The editor of text comments.
class TextCommentStateVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    TextCommentStateVO();
};
