#pragma once

#include "model/vo/viewVO/cards/BaseCardStateVO.h"

// The editor of picture cards.
class ImageCardStateVO : public BaseCardStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    ImageCardStateVO();
};
