#pragma once

#include "platform/Timer.h"

// One request's hold on the busy spinner. The spinner shows while any hold is up and within 20 s of being
// raised, and the application counts as busy while any is up at all. Only the hold's owner takes it down, by
// lowering it or by going; the end of another request leaves it as it is.
class BusyHold
{
public:
    BusyHold() = default;
    ~BusyHold() { lower(); }
    Q_DISABLE_COPY_MOVE(BusyHold)

    // Up, and shown for 20 s from now, also when it was up already.
    void raise();
    void lower();
    // Stays up through the change of screen that is under way, and goes down once the next screen shows.
    void lowerOnceShown();

    bool isShown() const { return m_safety.isActive(); }
    bool isKeptUntilShown() const { return m_isKeptUntilShown; }

private:
    bool m_isUp = false;
    bool m_isKeptUntilShown = false;
    platform::Timer m_safety;
};
