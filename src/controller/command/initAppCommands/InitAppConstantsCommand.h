#pragma once

#include "kit/corecommands/Command.h"

// Reads the device values, prepares the spinner and registers for push.
class InitAppConstantsCommand : public kit::Command
{
protected:
    void execute() override;
};
