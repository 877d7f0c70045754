#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QJsonObject>

#include <optional>

namespace platform {

// Notifications and the icon's badge, over the session bus. Where nobody listens, nothing happens.
class DesktopNotifier : public QObject
{
    Q_OBJECT

public:
    DesktopNotifier();

    // A notification with a tag replaces the one of that tag that is still showing.
    void show(const QString &title, const QString &text, const QJsonObject &payload,
              std::optional<qint32> tag = {});
    void setBadge(int number);

signals:
    void clicked(const QJsonObject &payload);

private slots:
    void onActionInvoked(uint id);
    void onClosed(uint id);

private:
    struct Shown
    {
        QJsonObject payload;
        std::optional<qint32> tag;
    };

    uint idOf(std::optional<qint32> tag) const;

    QDBusConnection m_bus = QDBusConnection::sessionBus();
    QHash<uint, Shown> m_shown; // by the desktop's id
};

} // namespace platform
