#pragma once

#include "platform/IClock.h"

namespace platform {

// One delayed call that can be called off. Starting again replaces the call that is waiting.
class Timer
{
public:
    Timer() = default;
    Q_DISABLE_COPY_MOVE(Timer)

    void start(std::chrono::milliseconds delay, std::function<void()> work);
    void stop() { m_ticket.reset(); }
    bool isActive() const { return m_ticket != nullptr; }

private:
    std::unique_ptr<QObject> m_ticket;
};

} // namespace platform
