#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"

// The password reminder.
class PassRemindViewVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_FIELD(QString, remindEmail, setRemindEmail)
    KIT_FIELD(bool, isReminding, setIsReminding) // until the service has answered, or failed to

public:
    PassRemindViewVO();

    // Once at a time: no spinner holds the screen, and each ask sends a mail.
    Q_INVOKABLE void remindPassword();

    // A sign-in calls off the ask that was under way, and its end with it.
    void clearPersistData() override { setIsReminding(false); }
};
