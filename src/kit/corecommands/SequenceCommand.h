#pragma once

#include "kit/corecommands/Command.h"

namespace kit {

// Runs commands one after another, each with the result of the one before, until the first fault.
class SequenceCommandEvent : public CommandEvent
{
public:
    explicit SequenceCommandEvent(std::vector<CommandClass> commands, Data data = {},
                                  EventPtr completeEvent = {}, EventPtr faultEvent = {});

    const std::vector<CommandClass> commands;
};

template<class... Steps>
EventPtr sequenceEvent(Data data = {}, EventPtr completeEvent = {}, EventPtr faultEvent = {})
{
    return std::make_shared<SequenceCommandEvent>(std::vector{commandClass<Steps>...}, std::move(data),
                                                  std::move(completeEvent), std::move(faultEvent));
}

class SequenceCommand : public Command
{
public:
    bool isSingleton() const override { return false; }

protected:
    void execute() override;
};

} // namespace kit
