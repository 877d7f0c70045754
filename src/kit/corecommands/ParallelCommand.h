#pragma once

#include "kit/corecommands/Command.h"

namespace kit {

// Starts several events at once. When all have ended it completes, or faults if any of them did.
// Its follow-up gets the parallel event, as a weak_ptr, since that event holds the follow-up.
class ParallelCommandEvent : public CommandEvent
{
public:
    explicit ParallelCommandEvent(std::vector<EventPtr> events, EventPtr completeEvent = {},
                                  EventPtr faultEvent = {});

    const std::vector<EventPtr> events;
};

class ParallelCommand : public Command
{
public:
    bool isSingleton() const override { return false; }

protected:
    void execute() override;
    bool preComplete(const Result &result) override;
    bool preFault(const Result &result) override;
    Result prepareCompleteData(const Result &) override { return finish(); }
    Result prepareFaultData(const Result &) override { return finish(); }

private:
    using Link = EventPtr CommandEvent::*;

    std::shared_ptr<ParallelCommandEvent> parallelEvent() const;
    void appendMarker(const EventPtr &child, Link link, bool isResult);
    EventState aggregateState() const;
    Result finish();

    std::vector<std::pair<EventPtr, Link>> m_markedLinks;
};

} // namespace kit
