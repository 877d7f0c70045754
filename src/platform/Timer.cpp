/*
 * Ties a delayed call to a ticket object, whose destruction calls it off.
 */
#include "platform/Timer.h"

namespace platform {

void Timer::start(std::chrono::milliseconds delay, std::function<void()> work)
{
    m_ticket = std::make_unique<QObject>();
    callLater(delay, m_ticket.get(), [this, work = std::move(work)] {
        // Taken out first, so work() may start this timer again or destroy it.
        const auto spent = std::move(m_ticket);
        work();
    });
}

} // namespace platform
