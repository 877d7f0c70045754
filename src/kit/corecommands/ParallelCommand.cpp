/*
 * Runs child events side by side by hanging a finish event at the end of each child's complete and
 * fault chains. A marker that runs reports back to this command, whose hooks weigh the states of
 * all children before they let it end. The markers are taken off at the end, so that shared events
 * do not carry them into a later run.
 */
#include "kit/corecommands/ParallelCommand.h"

namespace kit {

ParallelCommandEvent::ParallelCommandEvent(std::vector<EventPtr> events, EventPtr completeEvent,
                                           EventPtr faultEvent)
    : CommandEvent(commandClass<ParallelCommand>, {}, std::move(completeEvent), std::move(faultEvent))
    , events(std::move(events))
{}

void ParallelCommand::execute()
{
    const auto parallel = parallelEvent();
    for (const EventPtr &child : parallel->events) {
        // A child that ended in an earlier run counts as ended until it starts, so this may be over already.
        if (isRunning()) {
            appendMarker(child, &CommandEvent::completeEvent, true);
            appendMarker(child, &CommandEvent::faultEvent, false);
        }
        runNested(child);
    }
}

bool ParallelCommand::preComplete(const Result &result)
{
    // If one child faulted and the last one completes, the aggregate is FAULT: the completion is
    // turned into a fault and is itself refused.
    const EventState state = aggregateState();
    if (state == EventState::FAULT)
        onFault(result);
    return state == EventState::COMPLETE;
}

bool ParallelCommand::preFault(const Result &result)
{
    const EventState state = aggregateState();
    if (state == EventState::COMPLETE)
        onComplete(result);
    return state == EventState::FAULT;
}

std::shared_ptr<ParallelCommandEvent> ParallelCommand::parallelEvent() const
{
    return std::static_pointer_cast<ParallelCommandEvent>(event());
}

void ParallelCommand::appendMarker(const EventPtr &child, Link link, bool isResult)
{
    // The child's own follow-ups come first: if its completeEvent is A, and A's is B, the marker
    // goes on B.
    EventPtr last = child;
    while ((*last).*link)
        last = (*last).*link;
    (*last).*link = finishEvent(isResult);
    m_markedLinks.emplace_back(last, link);
}

EventState ParallelCommand::aggregateState() const
{
    EventState aggregate = EventState::COMPLETE;
    for (const EventPtr &child : parallelEvent()->events) {
        // A child still under way outweighs a fault already found, so one fault does not cut the
        // wait short.
        if (child->state == EventState::NONE || child->state == EventState::RUNNING)
            return EventState::RUNNING;
        if (child->state == EventState::FAULT)
            aggregate = EventState::FAULT;
    }
    return aggregate;
}

Result ParallelCommand::finish()
{
    for (const auto &[marked, link] : std::exchange(m_markedLinks, {}))
        (*marked).*link = nullptr;
    return Data::of(std::weak_ptr(parallelEvent()));
}

} // namespace kit
