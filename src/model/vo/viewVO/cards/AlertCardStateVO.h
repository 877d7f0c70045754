#pragma once

#include "model/vo/viewVO/cards/BaseCardStateVO.h"

// The editor of text cards.
class AlertCardStateVO : public BaseCardStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    AlertCardStateVO();
};
