#pragma once

#include "platform/Timer.h"

#include <QJsonObject>
#include <QWebSocket>

namespace platform {

// A WebSocket to the push service that keeps coming back, and introduces itself each time.
class PushConnection : public QObject
{
    Q_OBJECT

public:
    PushConnection(const QUrl &url, const QJsonObject &greeting);
    ~PushConnection() override;

signals:
    // Empty when the frame is not a JSON object.
    void received(const QJsonObject &payload);

private:
    void open();
    void reconnectLater();
    void keepAlive();

    QUrl m_url;
    QWebSocket m_socket;
    Timer m_timer; // for the next attempt, or for the next ping
    std::chrono::milliseconds m_retryDelay;
    bool m_awaitsPong = false;
};

} // namespace platform
