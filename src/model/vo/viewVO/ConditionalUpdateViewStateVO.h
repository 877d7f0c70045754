#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"

// A screen that loads anew after the user went back past it, and keeps its data while they are further on.
class ConditionalUpdateViewStateVO : public BaseViewStateVO
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using BaseViewStateVO::BaseViewStateVO;

    void onInactive() override
    {
        BaseViewStateVO::onInactive();
        needUpdate = !isMovedForward();
    }

    bool needUpdate = true;
};
