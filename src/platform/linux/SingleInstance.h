#pragma once

#include <QLocalServer>

namespace platform {

// Lets a second start of an installation hand its link to the first. The socket's name is an abstract one,
// which only one process can hold and which a crash cannot leave behind.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    SingleInstance();

    // True when a running instance took the link, which may be empty. Otherwise this is the running one.
    bool handOver(const QString &link);

signals:
    void startedAgain(const QString &link);

private:
    void accept();

    QLocalServer m_server;
};

} // namespace platform
