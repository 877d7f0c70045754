#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"

// The registration screen.
class RegisterViewVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    RegisterViewVO();

    kit::EventPtr finishLoginEvent;
};
