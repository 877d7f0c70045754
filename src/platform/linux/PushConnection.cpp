/*
 * Keeps a WebSocket open by passing one timer between two duties: waiting to reconnect and
 * checking for pongs. Opening arms the check, connecting sends the greeting and restarts it, and
 * reaching the unconnected state schedules the next attempt.
 */
#include "platform/linux/PushConnection.h"

#include <QJsonDocument>

namespace platform {

namespace {

constexpr std::chrono::milliseconds FIRST_RETRY_DELAY = 500ms;
constexpr std::chrono::milliseconds LONGEST_RETRY_DELAY = 15s;
constexpr auto PING_INTERVAL = 45s;

} // namespace

PushConnection::PushConnection(const QUrl &url, const QJsonObject &greeting)
    : m_url(url)
    , m_retryDelay(FIRST_RETRY_DELAY)
{
    connect(&m_socket, &QWebSocket::connected, this, [this, greeting] {
        m_retryDelay = FIRST_RETRY_DELAY;
        m_awaitsPong = false;
        m_socket.sendTextMessage(QJsonDocument(greeting).toJson(QJsonDocument::Compact));
        keepAlive();
    });
    connect(&m_socket, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::UnconnectedState)
            reconnectLater();
    });
    connect(&m_socket, &QWebSocket::pong, this, [this] { m_awaitsPong = false; });
    connect(&m_socket, &QWebSocket::textMessageReceived, this,
            [this](const QString &text) { emit received(QJsonDocument::fromJson(text.toUtf8()).object()); });

    m_timer.start(0ms, [this] { open(); });
}

PushConnection::~PushConnection()
{
    // Members are destroyed after this body, the timer before the socket, so a state change from
    // the closing socket must not reach reconnectLater().
    m_socket.disconnect(this);
}

void PushConnection::open()
{
    // A handshake that is never answered counts as a ping that is not.
    m_awaitsPong = true;
    keepAlive();
    m_socket.open(m_url);
}

void PushConnection::reconnectLater()
{
    m_timer.start(m_retryDelay, [this] {
        // Doubled as an attempt starts, so repeated failures wait 500 ms, 1, 2, 4, 8 and then 15
        // s.
        m_retryDelay = std::min(2 * m_retryDelay, LONGEST_RETRY_DELAY);
        open();
    });
}

// After a suspend or a change of network the connection may be dead without having closed.
void PushConnection::keepAlive()
{
    m_timer.start(PING_INTERVAL, [this] {
        // Reads the flag and sets it for the ping below: a pong missing for a whole interval ends
        // the connection.
        if (std::exchange(m_awaitsPong, true)) {
            m_socket.abort();
            return reconnectLater();
        }
        m_socket.ping();
        keepAlive();
    });
}

} // namespace platform

#include "moc_PushConnection.cpp"
