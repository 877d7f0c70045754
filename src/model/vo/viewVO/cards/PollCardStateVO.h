#pragma once

#include "model/vo/viewVO/cards/BaseCardStateVO.h"

// The editor of polls and tasks.
class PollCardStateVO : public BaseCardStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    PollCardStateVO();
};
