#pragma once

#include "kit/corecommands/Command.h"

// Readies the rooms list to be shown.
class PrepareRoomsViewCommand : public kit::Command
{
protected:
    void execute() override;
};
