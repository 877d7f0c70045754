/*
 * Keeps pending calls in a list sorted by due time and runs them as advance() moves the elapsed
 * time forward. A call without delay also posts an advance of 0 to the event loop, and the end of
 * a context takes its calls off the list.
 */
#include "support/FakeClock.h"

void FakeClock::schedule(std::chrono::milliseconds delay, QObject *context, std::function<void()> work)
{
    const auto due = m_elapsed + delay;
    // upper_bound places a call behind those due at the same moment, so equal times run in the
    // order of scheduling.
    m_calls.insert(std::ranges::upper_bound(m_calls, due, {}, &Call::due),
                   {delay, due, context, std::move(work)});
    connect(context, &QObject::destroyed, this, &FakeClock::dropCallsOf, Qt::UniqueConnection);
    if (delay == 0ms)
        QMetaObject::invokeMethod(
            this, [this] { advance(0ms); }, Qt::QueuedConnection);
}

void FakeClock::advance(std::chrono::milliseconds duration)
{
    const auto end = m_elapsed + duration;
    while (!m_calls.empty() && m_calls.front().due <= end) {
        // The call leaves the list before it runs, because its work may schedule or drop others.
        // The loop looks at the front afresh, so a new call due by `end` still runs in this
        // advance.
        const Call call = std::move(m_calls.front());
        m_calls.pop_front();
        m_elapsed = call.due;
        call.work();
    }
    // Work that advances the clock itself may already have passed `end`, and time must not go
    // back.
    m_elapsed = std::max(m_elapsed, end);
}

void FakeClock::skipShortDelay()
{
    const auto next = std::ranges::find_if(m_calls, [](const Call &call) { return call.delay <= 1s; });
    if (next != m_calls.end())
        advance(next->due - m_elapsed);
}

void FakeClock::dropCallsOf(const QObject *context)
{
    // Letting go of a call may destroy further contexts, so the list is put right first.
    std::list<Call> dropped;
    for (auto call = m_calls.begin(); call != m_calls.end();) {
        // Steps on before the splice, which moves the current node into the other list.
        const auto current = call++;
        if (current->context == context)
            dropped.splice(dropped.end(), m_calls, current);
    }
}
