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

    // Each ask sends a mail, so the same address goes out once at a time: asked again meanwhile, it shows
    // the spinner, which the first ask does not, so that the user may leave. Another address takes the
    // place of the ask under way, and so does a new ask on coming back, since leaving gives the ask up.
    Q_INVOKABLE void remindPassword();

    void onInactive() override;

private:
    ScreenRequest m_reminding;
};
