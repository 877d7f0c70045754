#include "model/vo/viewVO/ScreenRequest.h"

#include "controller/utils/appUtil/BusyHold.h"
#include "kit/corecommands/Commands.h"

namespace {

// A request that the user asked for again. The run keeps its event to the end, and so the spinner of the
// second asking lasts no longer than the request.
class AskedRequest : public kit::CommandEvent
{
public:
    using CommandEvent::CommandEvent;

    BusyHold askedAgain;
};

} // namespace

void ScreenRequest::send(const kit::EventPtr &request)
{
    if (const auto last = m_request.lock(); last && last->state == kit::EventState::RUNNING)
        return;
    m_request = request;
    kit::Commands::run(request);
}

void ScreenRequest::ask(kit::CommandClass command, const kit::Data &data, const kit::EventPtr &completeEvent,
                        const QJsonValue &asked)
{
    if (const auto last = m_request.lock(); last && last->state == kit::EventState::RUNNING) {
        if (const auto same = std::dynamic_pointer_cast<AskedRequest>(last); same && asked == m_asked)
            return same->askedAgain.raise();
        forget();
    }
    const auto request = std::make_shared<AskedRequest>(command, data, completeEvent);
    m_request = request;
    m_asked = asked;
    kit::Commands::run(request);
}

void ScreenRequest::forget()
{
    if (const auto request = std::exchange(m_request, {}).lock())
        request->completeEvent = nullptr;
}
