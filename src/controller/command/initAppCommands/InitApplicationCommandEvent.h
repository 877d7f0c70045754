#pragma once

#include "controller/AppViewNavigator.h"
#include "controller/command/initAppCommands/InitAppConstantsCommand.h"
#include "controller/command/initAppCommands/InitViewNavigatorCommand.h"
#include "controller/command/initAppCommands/LocaleCommand.h"
#include "kit/corecommands/ParallelCommand.h"

// The start-up. Nothing waits for the locale file: the texts fill in when it has loaded.
class InitApplicationCommandEvent : public kit::ParallelCommandEvent
{
public:
    explicit InitApplicationCommandEvent(AppViewNavigator &navigator)
        : ParallelCommandEvent({
            kit::commandEvent<LocaleCommand>(LanguageType::EN_US),
            kit::commandEvent<InitAppConstantsCommand>(),
            kit::commandEvent<InitViewNavigatorCommand>(kit::Data::of(&navigator)),
        })
    {}
};
