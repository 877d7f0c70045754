#pragma once

#include "platform/IClock.h"

#include <list>

// Time that passes only when a test says so. A delay of 0 needs no time, and runs from the event loop.
class FakeClock : public QObject, public platform::IClock
{
public:
    ~FakeClock() override { std::exchange(m_calls, {}); }

    QDateTime now() const override { return m_launchTime.addMSecs(m_elapsed.count()); }
    std::chrono::milliseconds sinceLaunch() const override { return m_elapsed; }
    void schedule(std::chrono::milliseconds delay, QObject *context, std::function<void()> work) override;

    void setNow(const QDateTime &now) { m_launchTime = now.addMSecs(-m_elapsed.count()); }
    // Runs what falls due, in order.
    void advance(std::chrono::milliseconds duration);
    // Advances to the next call that was delayed by a second or less, if there is one.
    void skipShortDelay();

private:
    struct Call
    {
        std::chrono::milliseconds delay;
        std::chrono::milliseconds due;
        const QObject *context;
        std::function<void()> work;
    };

    void dropCallsOf(const QObject *context);

    QDateTime m_launchTime = QDateTime::currentDateTime();
    std::chrono::milliseconds m_elapsed{0};
    std::list<Call> m_calls; // by due time
};
