#pragma once

#include "kit/corecommands/Command.h"

// Resets the form of the sign-in or the registration screen, whose way back is always the intro.
class PrepareBaseLoginViewCommand : public kit::Command
{
protected:
    void execute() override;
};
