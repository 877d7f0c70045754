#pragma once

#include "kit/corecommands/Command.h"

// Logs the DisplayErrorVO in its data, and shows it while the application is in front.
class DisplayErrorCommand : public kit::Command
{
protected:
    void execute() override;
};
