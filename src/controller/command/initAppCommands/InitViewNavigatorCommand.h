#pragma once

#include "kit/corecommands/Command.h"

// Loads the sign-in record, then registers the screen states with the navigator in its data, and wires them.
class InitViewNavigatorCommand : public kit::Command
{
protected:
    void execute() override;
};
