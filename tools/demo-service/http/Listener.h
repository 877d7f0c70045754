#pragma once

#include <QTcpServer>

namespace demo {

// Sorts new connections by their first bytes: push connections are announced, the others queue up as usual.
// Qt 6.4's HTTP server can upgrade to a WebSocket by itself, but leaks the request each time it does.
class Listener : public QTcpServer
{
    Q_OBJECT

public:
    using QTcpServer::QTcpServer;

signals:
    void pushConnection(QTcpSocket *socket);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void sort(QTcpSocket *socket);
};

} // namespace demo
