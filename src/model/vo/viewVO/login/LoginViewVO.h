#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"

// The sign-in screen.
class LoginViewVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    LoginViewVO();

    void savePushToken();

    kit::EventPtr finishLoginEvent;
    kit::EventPtr passRemindEvent;
};
