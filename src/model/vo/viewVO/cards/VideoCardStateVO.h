#pragma once

#include "model/vo/viewVO/cards/BaseCardStateVO.h"

// The editor of video cards.
class VideoCardStateVO : public BaseCardStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    VideoCardStateVO();
};
