#pragma once

#include "kit/reflections/Field.h"
#include "platform/Timer.h"

#include <QtQml/qqmlregistration.h>

// A flag that stays up for a while, by the device's clock.
class Cooldown : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    KIT_FIELD(bool, isRunning, setIsRunning)

public:
    Q_INVOKABLE void start(int milliseconds)
    {
        setIsRunning(true);
        m_timer.start(std::chrono::milliseconds(milliseconds), [this] { setIsRunning(false); });
    }

private:
    platform::Timer m_timer;
};
