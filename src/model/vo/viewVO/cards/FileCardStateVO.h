#pragma once

#include "model/vo/viewVO/cards/BaseCardStateVO.h"

// The editor of file cards.
class FileCardStateVO : public BaseCardStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    FileCardStateVO();
};
