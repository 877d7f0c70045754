#pragma once

#include "controller/command/RemoteCommand.h"

// Has the service e-mail an invitation to the open room to the addresses in its data.
class InviteUserCommand : public RemoteCommand
{
protected:
    bool isSilent() const override { return true; }
    void execute() override;
};
