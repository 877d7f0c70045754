#include "model/vo/viewVO/ScreenRequest.h"

#include "kit/corecommands/Commands.h"

void ScreenRequest::send(const kit::EventPtr &request)
{
    if (const auto last = m_request.lock(); last && last->state == kit::EventState::RUNNING)
        return;
    m_request = request;
    kit::Commands::run(request);
}

void ScreenRequest::forget()
{
    if (const auto request = std::exchange(m_request, {}).lock())
        request->completeEvent = nullptr;
}
