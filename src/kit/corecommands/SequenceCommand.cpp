/*
 * Builds a chain of events from the back, so that a step's completion starts the next one and a
 * fault in any step ends the sequence.
 */
#include "kit/corecommands/SequenceCommand.h"

#include <ranges>

namespace kit {

SequenceCommandEvent::SequenceCommandEvent(std::vector<CommandClass> commands, Data data,
                                           EventPtr completeEvent, EventPtr faultEvent)
    : CommandEvent(commandClass<SequenceCommand>, std::move(data), std::move(completeEvent),
                   std::move(faultEvent))
    , commands(std::move(commands))
{}

void SequenceCommand::execute()
{
    EventPtr chain = finishEvent(true);
    for (const CommandClass step :
         static_cast<SequenceCommandEvent &>(*event()).commands | std::views::reverse)
        chain = std::make_shared<CommandEvent>(step, Data(), chain, finishEvent(false));
    // The sequence's data goes to the head alone; with no steps, that head is the finish event
    // itself.
    chain->setData(data());
    runNested(chain);
}

} // namespace kit
