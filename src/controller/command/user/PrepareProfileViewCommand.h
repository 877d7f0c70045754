#pragma once

#include "kit/corecommands/Command.h"

// Fills the profile's state afresh from the sign-in record.
class PrepareProfileViewCommand : public kit::Command
{
protected:
    void execute() override;
};
