#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"

// Inviting people by e-mail.
class SendByEmailStateVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    SendByEmailStateVO();
};
