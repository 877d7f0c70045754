/*
 * Listens on a free local port and serves each connection from the event loop: it waits for a
 * complete request, records it and writes `reply` unchanged. `reply` and `staysOpen` are read at
 * the moment of answering, so a test may change them between requests.
 */
#pragma once

#include <QTcpServer>
#include <QTcpSocket>

// A socket that gives every request the same bytes, however wrong, and then closes unless told to stay.
class ScriptedServer
{
public:
    explicit ScriptedServer(const QByteArray &reply = {})
        : reply(reply)
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection,
                         [this] { serve(m_server.nextPendingConnection()); });
    }

    // Builds a well-formed reply for tests that need one. The length counts bytes, so a body of
    // "ok" announces 2.
    static QByteArray http(int status, const QByteArray &body)
    {
        return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\nContent-Length: "
               + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

    QString url() const { return QString("http://127.0.0.1:%1/").arg(m_server.serverPort()); }

    QByteArray reply;
    bool staysOpen = false;
    QByteArrayList requests; // what each connection sent

private:
    void serve(QTcpSocket *socket)
    {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // A request may arrive in pieces. peek() leaves them in the socket, so each signal
            // looks at everything received so far from its beginning.
            const QByteArray received = socket->peek(socket->bytesAvailable());
            const qsizetype headEnd = received.indexOf("\r\n\r\n");
            const QByteArray length =
                QString(received).section("Content-Length: ", 1).section('\r', 0, 0).toUtf8();
            // With the head ending at 100 and a length of 5, the request is complete at 109 bytes.
            // Without a length header the text is empty and counts as 0, so the head alone is
            // enough.
            if (headEnd < 0 || received.size() < headEnd + 4 + length.toInt())
                return;
            requests << socket->readAll();
            socket->write(reply);
            // Closes only after the bytes written above have been sent.
            if (!staysOpen)
                socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
};
