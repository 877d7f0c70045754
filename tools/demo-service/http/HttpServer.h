#pragma once

#include "demo-service/http/Listener.h"
#include "demo-service/http/Script.h"

#include <QAbstractHttpServer>

namespace demo {

// Listens on loopback and hands every request to the script, which may reply at once, later or never.
class HttpServer : public QAbstractHttpServer
{
public:
    HttpServer(quint16 port, Script &script);

    QString url() const;
    Listener &listener() const { return *m_listener; }
    // Refuses connections and hangs up on the open ones, until it starts again at the same port.
    void stop();
    void start();

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &, QTcpSocket *socket) override;

private:
    Script &m_script;
    Listener *m_listener;
    quint16 m_port = 0;
};

} // namespace demo
