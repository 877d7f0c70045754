/*
 * Holds each new connection back until its first bytes show whether it is meant for the push
 * channel, then announces it by signal or queues it for the HTTP server.
 */
#include "demo-service/http/Listener.h"

#include <QTcpSocket>

namespace demo {

void Listener::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, true);
    connect(socket, &QTcpSocket::disconnected, this, [socket] { socket->deleteLater(); });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { sort(socket); });
}

void Listener::sort(QTcpSocket *socket)
{
    constexpr QByteArrayView pushStart("GET /push");
    // With too few bytes the next readyRead tries again; peek() leaves the bytes for whoever takes
    // over.
    if (socket->bytesAvailable() < pushStart.size())
        return;

    // This also undoes the deletion on disconnect set up above, so whoever takes the socket from
    // here has to delete it.
    socket->disconnect(this);
    if (socket->peek(pushStart.size()) == pushStart) {
        emit pushConnection(socket);
        return;
    }
    addPendingConnection(socket);
    emit newConnection();
    // The HTTP server has only now started to listen to this socket.
    emit socket->readyRead();
}

} // namespace demo

#include "moc_Listener.cpp"
