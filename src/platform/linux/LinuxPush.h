#pragma once

#include "platform/IPushNotifications.h"
#include "platform/Timer.h"

#include <map>

namespace platform {

class DesktopNotifier;
class PushConnection;

// Pushes come over a WebSocket to KAMRO_PUSH_URL, and are shown by the desktop.
class LinuxPush : public IPushNotifications
{
public:
    LinuxPush();
    ~LinuxPush() override;

    bool isSupported() const override { return true; }
    void registerForPush(const QString &senderId) override;
    void setAppInForeground(bool isInForeground) override { m_isInForeground = isInForeground; }
    // A click reaches only the process that showed the notification, so none ever starts the application.
    void fetchStarterNotification() override {}
    void sendLocalNotification(const LocalNotification &notification) override;
    void setBadgeNumber(int number) override;

private:
    void receive(const QJsonObject &payload);
    DesktopNotifier &notifier();

    const bool m_isIos;
    bool m_isInForeground = true;
    std::unique_ptr<PushConnection> m_connection;
    std::unique_ptr<DesktopNotifier> m_notifier;
    std::map<qint32, Timer> m_scheduled; // by notification id
};

} // namespace platform
