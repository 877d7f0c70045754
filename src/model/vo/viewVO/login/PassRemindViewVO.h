#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"

// The password reminder.
class PassRemindViewVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_FIELD(QString, remindEmail, setRemindEmail)

public:
    PassRemindViewVO();

    Q_INVOKABLE void remindPassword();
};
