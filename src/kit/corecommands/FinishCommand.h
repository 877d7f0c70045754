#pragma once

#include "kit/corecommands/Command.h"

namespace kit {

// Ends another command, handing it the data that reached this one.
class FinishCommand : public Command
{
public:
    bool isSingleton() const override { return false; }

protected:
    void execute() override;
};

class FinishCommandEvent : public CommandEvent
{
public:
    FinishCommandEvent(std::weak_ptr<Command> commandForFinish, bool isResult)
        : CommandEvent(commandClass<FinishCommand>)
        , commandForFinish(std::move(commandForFinish))
        , isResult(isResult)
    {}

    const std::weak_ptr<Command> commandForFinish;
    const bool isResult; // by completion, or else by fault
};

} // namespace kit
