#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"
#include "model/vo/viewVO/ScreenRequest.h"

// The password reminder.
class PassRemindViewVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_FIELD(QString, remindEmail, setRemindEmail)

public:
    PassRemindViewVO();

    // Once at a time: no spinner holds the screen, and each ask sends a mail.
    Q_INVOKABLE void remindPassword();

private:
    ScreenRequest m_reminding;
};
