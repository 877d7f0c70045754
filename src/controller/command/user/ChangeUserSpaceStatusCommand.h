#pragma once

#include "controller/command/RemoteCommand.h"

// Takes the member in its data out of the current space, or into it. Only a reload shows the outcome.
class ChangeUserSpaceStatusCommand : public RemoteCommand
{
protected:
    bool isSilent() const override { return true; }
    void execute() override;
};
