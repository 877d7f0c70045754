/*
 * Carries a command from the event that starts it to the event that follows. run() stores the
 * event, whose presence marks the command as running, and calls execute(). Completion and both
 * kinds of fault pass a hook that may refuse them, then meet in end(), which clears the run and
 * starts the follow-up within the same enclosing command.
 */
#include "kit/corecommands/Command.h"

#include "kit/corecommands/FinishCommand.h"
#include "platform/UncaughtErrors.h"

namespace kit {

void Command::run(const EventPtr &event, std::shared_ptr<Command> enclosing)
{
    if (isRunning())
        return;
    m_event = event;
    m_enclosing = std::move(enclosing);
    event->state = EventState::RUNNING;
    execute();
}

void Command::onComplete(const Result &result)
{
    if (isRunning() && preComplete(result))
        end(EventState::COMPLETE, result);
}

void Command::onFault(const Result &result)
{
    if (isRunning() && preFault(result))
        end(EventState::FAULT, result);
}

void Command::faultThrough(CommandClass interlude, const Data &data)
{
    if (isRunning() && preFault(data))
        end(EventState::FAULT, data, interlude);
}

void Command::end(EventState state, const Result &result, CommandClass interlude)
{
    const bool isComplete = state == EventState::COMPLETE;
    m_event->state = state;
    // The prepare hooks run while the event is still held, so event() and data() work inside them.
    const Result data = isComplete ? prepareCompleteData(result) : prepareFaultData(result);

    // The run is over before its follow-up starts, so that the follow-up can run this very command again.
    const EventPtr event = std::exchange(m_event, nullptr);
    const std::shared_ptr<Command> enclosing = std::exchange(m_enclosing, nullptr);

    EventPtr next = isComplete ? event->completeEvent : event->faultEvent;
    // The interlude takes the follow-up's place and receives the fault data, while the original
    // fault event is handed to it as its own next event.
    if (interlude)
        next = std::make_shared<CommandEvent>(interlude, Data(), next);
    // Without a result, the follow-up keeps the data it already had.
    if (next && data)
        next->setData(*data);
    Commands::runWithin(enclosing, next);
}

void Command::resume(const std::function<void()> &callback)
{
    // A run that is called off neither runs the callback nor faults; the command stays as it is.
    if (!isCalledOff() && !platform::UncaughtErrors::guard(callback))
        onFault();
}

void Command::runNested(const EventPtr &event)
{
    Commands::runWithin(shared_from_this(), event);
}

EventPtr Command::finishEvent(bool isResult)
{
    // The event holds the command weakly, so it does not keep the command alive by itself.
    return std::make_shared<FinishCommandEvent>(weak_from_this(), isResult);
}

} // namespace kit
