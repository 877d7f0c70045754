#pragma once

#include "controller/command/BaseCommand.h"

// Loads the locale file of the language code in its data.
class LocaleCommand : public BaseCommand
{
protected:
    void execute() override;
};
