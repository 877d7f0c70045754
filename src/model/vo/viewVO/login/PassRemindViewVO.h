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

    // Once at a time: no spinner holds the screen, and each ask sends a mail. Leaving the screen gives the
    // ask up, and a new one may go out on coming back.
    Q_INVOKABLE void remindPassword();

    void onInactive() override;

private:
    ScreenRequest m_reminding;
};
