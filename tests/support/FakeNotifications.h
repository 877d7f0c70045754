#pragma once

#include "support/Test.h"

#include <QDBusConnection>
#include <QSignalSpy>

// The desktop's side of the session bus.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    FakeNotifications()
    {
        m_bus.registerObject("/org/freedesktop/Notifications", this, QDBusConnection::ExportAllContents);
        m_bus.registerService("org.freedesktop.Notifications");
        m_bus.connect({}, {}, "com.canonical.Unity.LauncherEntry", "Update", this,
                      SLOT(update(QString, QVariantMap)));
    }

    // Clicks until `events` hears of it, since the client may not have read the notification's id yet.
    [[nodiscard]] bool click(uint id, const QSignalSpy &events)
    {
        const qsizetype before = events.size();
        return test::waitUntil([&] {
            emit ActionInvoked(id, "default");
            return events.size() > before;
        });
    }

    QStringList shown; // "title|text|id that it replaces"; an id is its place here, from 1
    QVariantMap badge;

public slots:
    uint Notify(const QString &, uint replacedId, const QString &, const QString &title, const QString &text,
                const QStringList &, const QVariantMap &, int)
    {
        shown << QString("%1|%2|%3").arg(title, text).arg(replacedId);
        return shown.size();
    }

    void update(const QString &, const QVariantMap &properties) { badge = properties; }

signals:
    void ActionInvoked(uint id, const QString &action);

private:
    QDBusConnection m_bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "desktop");
};
