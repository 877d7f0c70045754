#include "platform/linux/LinuxClock.h"

#include <QTimer>

namespace platform {

std::chrono::milliseconds LinuxClock::sinceLaunch() const
{
    return std::chrono::milliseconds(m_sinceLaunch.elapsed());
}

void LinuxClock::schedule(std::chrono::milliseconds delay, QObject *context, std::function<void()> work)
{
    // As a child of the context, the timer lets go of the work as soon as the context goes.
    auto *timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    timer->callOnTimeout([timer, work = std::move(work)] {
        timer->deleteLater();
        work();
    });
    timer->start(delay);
}

} // namespace platform
