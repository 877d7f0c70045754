#pragma once

#include "kit/Singleton.h"

#include <QObject>

// Keeps at most one callout open. PopupLayer presents the current one.
class CalloutHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *currentCallout READ currentCallout NOTIFY currentCalloutChanged)
    KIT_QML_SINGLETON(CalloutHelper)

public:
    QObject *currentCallout() const { return m_currentCallout; }

    // Closes the open callout first, even if it is the same one.
    Q_INVOKABLE void openCallout(QObject *callout);
    Q_INVOKABLE void closeCallout();

signals:
    void currentCalloutChanged();

private:
    CalloutHelper() = default;

    QObject *m_currentCallout = nullptr;
};
