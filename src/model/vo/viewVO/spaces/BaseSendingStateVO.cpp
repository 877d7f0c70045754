#include "model/vo/viewVO/spaces/BaseSendingStateVO.h"

void BaseSendingStateVO::onInactive()
{
    BaseViewStateVO::onInactive();
    if (const auto request = std::exchange(m_request, {}).lock())
        request->completeEvent = nullptr;
}

void BaseSendingStateVO::send(const kit::EventPtr &request)
{
    if (const auto last = m_request.lock(); last && last->state == kit::EventState::RUNNING)
        return;
    m_request = request;
    kit::Commands::run(request);
}

#include "moc_BaseSendingStateVO.cpp"
