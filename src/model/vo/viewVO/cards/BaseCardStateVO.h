#pragma once

#include "model/vo/card/MessageChangeVO.h"
#include "model/vo/viewVO/BaseViewStateVO.h"

// What the card editors share: the card being written.
class BaseCardStateVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_OBJECT_FIELD(MessageChangeVO, changingCardVO, setChangingCardVO)

public:
    using BaseViewStateVO::BaseViewStateVO;
};
