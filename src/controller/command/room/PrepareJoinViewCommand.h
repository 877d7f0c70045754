#pragma once

#include "kit/corecommands/Command.h"

// Empties the join screen before it is shown.
class PrepareJoinViewCommand : public kit::Command
{
protected:
    void execute() override;
};
