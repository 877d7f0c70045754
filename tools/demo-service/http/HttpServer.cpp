#include "demo-service/http/HttpServer.h"

#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>

namespace demo {

namespace {

// The head, with the body as far as `end`.
void send(QHttpServerResponder responder, const Response &response, qsizetype end)
{
    responder.writeStatusLine(QHttpServerResponder::StatusCode(response.status));
    responder.writeHeader("Content-Type", response.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(response.body.size()));
    if (!response.location.isEmpty())
        responder.writeHeader("Location", response.location);
    responder.writeBody(response.body.left(end));
}

} // namespace

HttpServer::HttpServer(quint16 port, Script &script)
    : m_script(script)
    , m_listener(new Listener(this))
{
    m_port = port;
    start();
    m_port = m_listener->serverPort();
    bind(m_listener);
}

void HttpServer::stop()
{
    m_listener->close();
    // The socket of every HTTP connection is the listener's child.
    for (QTcpSocket *socket : m_listener->findChildren<QTcpSocket *>())
        socket->abort();
}

void HttpServer::start()
{
    if (m_listener->isListening())
        return;
    if (!m_listener->listen(QHostAddress::LocalHost, m_port)) {
        throw std::runtime_error(
            QString("Cannot listen on port %1: %2").arg(m_port).arg(m_listener->errorString()).toStdString());
    }
}

QString HttpServer::url() const
{
    return QString("http://127.0.0.1:%1/").arg(m_listener->serverPort());
}

bool HttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Qt keeps the request for as long as its socket, so the one guard covers both. `sent` is how much of the
    // body has gone, once the head has.
    const auto reply = [&request, socket = QPointer(socket),
                        sent = std::make_shared<std::optional<qsizetype>>()](
                           const std::optional<Response> &response, qsizetype end) {
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            return;
        if (!response)
            return socket->disconnectFromHost();
        if (*sent)
            socket->write(response->body.mid(**sent, end - **sent));
        else
            send(makeResponder(request, socket), *response, end);
        *sent = end;
    };
    m_script.handle(Request::from(request), reply);
    return true;
}

// Reached only by a WebSocket handshake for another path than the push channel's.
void HttpServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    socket->disconnectFromHost();
}

} // namespace demo
