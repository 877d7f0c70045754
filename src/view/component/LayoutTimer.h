#pragma once

#include "kit/reflections/Field.h"
#include "platform/Timer.h"

#include <QPointer>
#include <QQuickItem>

// A repeating timer for a screen to declare. It stops by itself once its holder is no longer shown.
class LayoutTimer : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    KIT_FIELD(int, delay, setDelay, 1000)
    KIT_FIELD(bool, working, setWorking)
    KIT_FIELD(bool, triggerAfterStart, setTriggerAfterStart)
    Q_PROPERTY(QQuickItem *holder READ holder WRITE setHolder)

public:
    explicit LayoutTimer(QObject *parent = nullptr);

    QQuickItem *holder() const { return m_holder; }
    void setHolder(QQuickItem *holder) { m_holder = holder; }

    // Stops it for good.
    Q_INVOKABLE void doDestroy();

signals:
    void triggered();

private:
    void classBegin() override { m_canRun = false; }
    void componentComplete() override;
    void startOrStop();
    void tick();
    void scheduleTick();

    QPointer<QQuickItem> m_holder;
    platform::Timer m_timer;
    bool m_canRun = true;
};
