#pragma once

#include "platform/Context.h"

#include <QJsonObject>
#include <QObject>

namespace platform {

// Shown once, at its time.
struct LocalNotification
{
    QString message;
    qint64 fireTime = 0; // seconds since 1970
    QString title;
    QString parameters; // a JSON text, which comes back in the payload when the notification is opened
    qint32 id = 0;      // 0 is the default id; a notification replaces an earlier one of its id
};

// Pushes from the service, local notifications and the icon's badge.
class IPushNotifications : public QObject, public Service<IPushNotifications>
{
    Q_OBJECT

public:
    virtual bool isSupported() const = 0;
    // The token arrives from the event loop, at any time after this.
    virtual void registerForPush(const QString &senderId) = 0;
    virtual void setAppInForeground(bool isInForeground) = 0;
    // Raises startingFromNotification() if a notification started the application.
    virtual void fetchStarterNotification() = 0;
    virtual void sendLocalNotification(const LocalNotification &notification) = 0;
    virtual void setBadgeNumber(int number) = 0;

signals:
    void tokenReceived(const QString &token);

    // The payload is empty when the notification's parameters are not a JSON object.
    void receivedInForeground(const QJsonObject &payload);
    void receivedInBackground(const QJsonObject &payload);
    void broughtToForeground(const QJsonObject &payload);
    void startingFromNotification(const QJsonObject &payload);
    void comingFromNotification(const QJsonObject &payload);
};

} // namespace platform
