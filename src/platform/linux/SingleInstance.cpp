/*
 * Makes the process that claims the name the server, while a later one connects to it and writes
 * its link as a single line. Each end checks that the other runs as the same user before the link
 * is sent or read.
 */
#include "platform/linux/SingleInstance.h"

#include "platform/linux/Installation.h"

#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int PATIENCE_MS = 2000;

// An abstract socket has no file permissions, and a link holds a room's key.
bool isOwnUser(const QLocalSocket &socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
           && peer.uid == getuid();
}

} // namespace

SingleInstance::SingleInstance()
{
    m_server.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

bool SingleInstance::handOver(const QString &link)
{
    const QString name = QString(Installation::NAME) + '-' + Installation::key();
    if (m_server.listen(name))
        return false;

    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(name);
    if (!socket.waitForConnected(PATIENCE_MS) || !isOwnUser(socket))
        return false;
    // Percent-encoding leaves no line break inside the link, so the one added here ends the
    // message; an empty link is a bare line break.
    socket.write(link.toUtf8().toPercentEncoding() + '\n');
    return socket.waitForBytesWritten(PATIENCE_MS);
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        // Connected before the check, so that a refused socket is deleted as well.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!isOwnUser(*socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Data may arrive in pieces; nothing is read until the line is whole.
            if (socket->canReadLine())
                emit startedAgain(QByteArray::fromPercentEncoding(socket->readLine().trimmed()));
        });
    }
}

} // namespace platform

#include "moc_SingleInstance.cpp"
