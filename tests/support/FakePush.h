#pragma once

#include "platform/IPushNotifications.h"

#include <optional>

// Records what is asked of it. The test delivers the token and the pushes by emitting the signals.
class FakePush : public platform::IPushNotifications
{
public:
    bool isSupported() const override { return supported; }
    void registerForPush(const QString &senderId) override { senderIds << senderId; }
    void setAppInForeground(bool isInForeground) override { inForeground = isInForeground; }
    void sendLocalNotification(const platform::LocalNotification &notification) override
    {
        posted << notification;
    }
    void setBadgeNumber(int number) override { badge = number; }

    void fetchStarterNotification() override
    {
        if (starter)
            emit startingFromNotification(*starter);
    }

    bool supported = true;
    std::optional<QJsonObject> starter;

    QStringList senderIds; // one for each registration
    std::optional<bool> inForeground;
    QList<platform::LocalNotification> posted;
    std::optional<int> badge;
};
