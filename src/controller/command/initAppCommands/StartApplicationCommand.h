#pragma once

#include "controller/command/BaseCommand.h"

// Chooses the first screen, by the stored sign-in and the launch target.
class StartApplicationCommand : public BaseCommand
{
protected:
    void execute() override;
};
