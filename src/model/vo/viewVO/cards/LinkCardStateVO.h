#pragma once

#include "model/vo/viewVO/cards/BaseCardStateVO.h"

// The editor of link cards.
class LinkCardStateVO : public BaseCardStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    LinkCardStateVO();
};
