#pragma once

#include "controller/command/RemoteCommand.h"

// Loads the open room's members, with their standing in its current space.
class GetUsersListCommand : public RemoteCommand
{
protected:
    bool isSilent() const override { return true; }
    void execute() override;
};
