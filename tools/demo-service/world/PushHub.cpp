/*
 * Keeps the open sockets of devices and sends them pushes as JSON. A TCP socket enters through
 * accept(), the server shakes hands and adopt() takes over the result, whose greeting then fills
 * m_devices. Which user a token belongs to is kept in the database by assign(). send() brings the
 * two together by token, so a device may connect before or after its token is assigned.
 */
#include "demo-service/world/PushHub.h"

#include <QJsonDocument>
#include <QWebSocket>

namespace demo {

namespace {

// iOS writes a token as "<0a1b 2c3d>", and the client sends it on without the decoration.
QString bare(QString token)
{
    // Tokens from assign() and from greetings both pass through here, or they would not match in
    // socketsOf().
    return token.remove('<').remove('>').remove(' ');
}

QString jsonText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonObject androidPayload(const PushHub::Push &push)
{
    // Android gets the target as JSON text inside the JSON, while iOS gets it as a nested object
    // and no title.
    return {{"data", jsonText(push.target)}, {"contentTitle", push.title}, {"contentText", push.text}};
}

QJsonObject iosPayload(const PushHub::Push &push)
{
    return {{"aps", QJsonObject{{"alert", push.text}, {"data", push.target}}}};
}

} // namespace

PushHub::PushHub(Database &database)
    : m_database(database)
    , m_server("Kamro push", QWebSocketServer::NonSecureMode)
{
    connect(&m_server, &QWebSocketServer::newConnection, this,
            [this] { adopt(m_server.nextPendingConnection()); });
}

PushHub::~PushHub()
{
    // A socket says `disconnected` as it dies, which would be after the members have gone.
    qDeleteAll(findChildren<QWebSocket *>());
}

void PushHub::accept(QTcpSocket *socket)
{
    m_server.handleConnection(socket);
}

void PushHub::assign(const QString &token, int userId)
{
    m_database.run("REPLACE INTO devices VALUES (?, ?)", {bare(token), userId});
}

void PushHub::send(const QList<int> &userIds, Push push)
{
    // All devices that a push reaches see the same id, and the count starts at 1 again with each
    // hub.
    push.target["pushId"] = QString::number(++m_lastPushId);
    for (const int userId : userIds) {
        for (QWebSocket *socket : socketsOf(userId))
            socket->sendTextMessage(
                jsonText(m_devices[socket].isIos ? iosPayload(push) : androidPayload(push)));
    }
}

void PushHub::adopt(QWebSocket *socket)
{
    // As children of the hub, the sockets can be found and deleted by its destructor.
    socket->setParent(this);
    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString &text) {
        const QJsonDocument greeting = QJsonDocument::fromJson(text.toUtf8());
        m_devices[socket] = {bare(greeting["token"].toString()), greeting["platform"] == "ios"};
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        m_devices.remove(socket);
        // The socket is still emitting this signal, so it must not be deleted on the spot.
        socket->deleteLater();
    });
}

QList<QWebSocket *> PushHub::socketsOf(int userId) const
{
    QList<QWebSocket *> sockets;
    for (const auto &[socket, device] : m_devices.asKeyValueRange()) {
        // The owner is looked up afresh for each socket, so a token that changes hands needs no
        // new connection.
        if (m_database.exists("SELECT 1 FROM devices WHERE token = ? AND user = ?", {device.token, userId}))
            sockets.append(socket);
    }
    return sockets;
}

} // namespace demo

#include "moc_PushHub.cpp"
