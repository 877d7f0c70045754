/*
 * Repeats by having each tick schedule the next, as long as `working` is set and QML has finished
 * setting the properties.
 */
#include "view/component/LayoutTimer.h"

LayoutTimer::LayoutTimer(QObject *parent)
    : QObject(parent)
{
    connect(this, &LayoutTimer::workingChanged, this, &LayoutTimer::startOrStop);
}

void LayoutTimer::doDestroy()
{
    m_canRun = false;
    setWorking(false);
}

void LayoutTimer::componentComplete()
{
    m_canRun = true;
    startOrStop();
}

void LayoutTimer::startOrStop()
{
    if (!m_working || !m_canRun)
        m_timer.stop();
    else if (m_triggerAfterStart)
        tick();
    else
        scheduleTick();
}

void LayoutTimer::tick()
{
    if (m_holder && !(m_holder->window() && m_holder->isVisible()))
        return setWorking(false);
    // Scheduled before the signal, so that a handler which clears `working` also stops the tick to
    // come.
    scheduleTick();
    emit triggered();
}

void LayoutTimer::scheduleTick()
{
    m_timer.start(std::chrono::milliseconds(m_delay), [this] { tick(); });
}

#include "moc_LayoutTimer.cpp"
