/*
 * Starts the command behind an event: finds or makes the instance for its class, then runs it
 * under a guard for uncaught errors.
 */
#include "kit/corecommands/Commands.h"

#include "kit/corecommands/Command.h"
#include "platform/UncaughtErrors.h"

#include <unordered_map>

namespace kit {

namespace {

struct SingletonCommands : platform::Service<SingletonCommands>
{
    std::unordered_map<CommandClass, std::shared_ptr<Command>> instances;
};

std::shared_ptr<Command> instanceOf(CommandClass commandClass)
{
    auto &singletons = SingletonCommands::instance().instances;
    if (const auto known = singletons.find(commandClass); known != singletons.end())
        return known->second;

    std::shared_ptr<Command> command = commandClass();
    // Whether a class is shared is known only from an instance, so a class that is not a singleton
    // is made anew for each event.
    if (command->isSingleton())
        singletons.emplace(commandClass, command);
    return command;
}

} // namespace

void Commands::runWithin(std::shared_ptr<Command> enclosing, EventPtr event)
{
    if (event)
        platform::UncaughtErrors::guard(
            [&] { instanceOf(event->command())->run(event, std::move(enclosing)); });
}

} // namespace kit
