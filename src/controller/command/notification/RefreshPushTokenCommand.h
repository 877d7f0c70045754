#pragma once

#include "controller/command/RemoteCommand.h"

// Sends the device's push token to the service, and keeps a record of what was sent for whom.
class RefreshPushTokenCommand : public RemoteCommand
{
public:
    static void saveTokensToSO(const QString &token, const QString &clientId);

protected:
    bool isSilent() const override { return true; }
    void execute() override;
};
