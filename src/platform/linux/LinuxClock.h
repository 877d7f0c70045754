/*
 * Takes the date from the system clock but measures time since launch with an elapsed timer,
 * started when the clock object is built.
 */
#pragma once

#include "platform/IClock.h"

#include <QElapsedTimer>

namespace platform {

class LinuxClock : public IClock
{
public:
    LinuxClock() { m_sinceLaunch.start(); }

    QDateTime now() const override { return QDateTime::currentDateTime(); }
    std::chrono::milliseconds sinceLaunch() const override;
    void schedule(std::chrono::milliseconds delay, QObject *context, std::function<void()> work) override;

private:
    QElapsedTimer m_sinceLaunch;
};

} // namespace platform
