#pragma once

#include "platform/INetworkInfo.h"

namespace platform {

// The machine's interfaces without loopback. A running one is "wifi", the name that a phone would give it.
class LinuxNetworkInfo : public INetworkInfo
{
public:
    bool isSupported() const override { return true; }
    QList<NetworkInterface> findInterfaces() const override;
};

} // namespace platform
