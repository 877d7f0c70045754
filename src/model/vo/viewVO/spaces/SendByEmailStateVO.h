#pragma once

#include "model/vo/viewVO/spaces/BaseSendingStateVO.h"

// Inviting people by e-mail.
class SendByEmailStateVO : public BaseSendingStateVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_FIELD(QString, emailsList, setEmailsList) // as it is typed; the service makes out the addresses

public:
    SendByEmailStateVO();

    // Does nothing for an empty text, and names the first address that is none. The text goes out as it
    // stands.
    Q_INVOKABLE void inviteUsers(const QString &emails);

    void onActive() override;
    void clearViewState() override { setEmailsList({}); }
};
