#pragma once

#include "platform/INetworkInfo.h"
#include "platform/IRuntime.h"

// A phone on Wi-Fi, until a test says otherwise.
class FakeNetworkInfo : public platform::INetworkInfo
{
public:
    bool isSupported() const override { return canList; }
    QList<platform::NetworkInterface> findInterfaces() const override { return interfaces; }

    // Loses or regains the connection, and raises the runtime's event.
    void setOnline(bool isOnline)
    {
        interfaces.first().active = isOnline;
        emit platform::IRuntime::instance().networkChanged();
    }

    bool canList = true;
    QList<platform::NetworkInterface> interfaces{{"wifi", true, "0A:1B:2C:3D:4E:5F", {"192.0.2.7"}}};
};
