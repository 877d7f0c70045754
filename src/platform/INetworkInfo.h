#pragma once

#include "platform/Context.h"

#include <QStringList>

namespace platform {

struct NetworkInterface
{
    QString name;
    bool active = false;
    QString hardwareAddress;
    QStringList addresses;
};

// The phone's network interfaces. IRuntime::networkChanged() says when to look again.
class INetworkInfo : public Service<INetworkInfo>
{
public:
    // Only Android can say that it has no listing.
    virtual bool isSupported() const = 0;
    virtual QList<NetworkInterface> findInterfaces() const = 0;
};

} // namespace platform
