#pragma once

#include "kit/corecommands/CommandEvent.h"

namespace kit {

// Runs commands. What a command throws while it starts is announced as an uncaught error, and goes no
// further.
class Commands
{
public:
    Commands() = delete;

    // A null event runs nothing.
    static void run(const EventPtr &event) { runWithin(nullptr, event); }

    template<class T>
    static void run(Data data = {}, EventPtr completeEvent = {}, EventPtr faultEvent = {})
    {
        run(commandEvent<T>(std::move(data), std::move(completeEvent), std::move(faultEvent)));
    }

private:
    friend class Command;

    static void runWithin(std::shared_ptr<Command> enclosing, EventPtr event);
};

} // namespace kit
