#pragma once

#include "demo-service/world/Database.h"

#include <QJsonObject>
#include <QWebSocketServer>

namespace demo {

// The push channel. A device connects and sends {"token", "platform"}; a push for an absent device is lost.
class PushHub : public QObject
{
    Q_OBJECT

public:
    struct Push
    {
        QString title;
        QString text;
        QJsonObject target;
    };

    explicit PushHub(Database &database);
    ~PushHub() override;

    void accept(QTcpSocket *socket);
    // A token belongs to the last user who sent it.
    void assign(const QString &token, int userId);
    bool reaches(int userId) const { return !socketsOf(userId).isEmpty(); }
    void send(const QList<int> &userIds, Push push);

private:
    struct Device
    {
        QString token;
        bool isIos = false;
    };

    void adopt(QWebSocket *socket);
    QList<QWebSocket *> socketsOf(int userId) const;

    Database &m_database;
    QHash<QWebSocket *, Device> m_devices;
    QWebSocketServer m_server;
    int m_lastPushId = 0;
};

} // namespace demo
