#pragma once

#include "kit/Singleton.h"

#include <QString>

// The addresses of the first active network interface. Each is a null string when there is none.
class IMacAddressManeger
{
public:
    virtual ~IMacAddressManeger() = default;

    virtual QString getMacAddress() const = 0;
    virtual QString getIp() const = 0;
};

class MacAddressAndroidHelper : public IMacAddressManeger
{
    KIT_SINGLETON(MacAddressAndroidHelper)

public:
    QString getMacAddress() const override;
    QString getIp() const override;

private:
    MacAddressAndroidHelper() = default;
};

class MacAddressIOSHelper : public IMacAddressManeger
{
    KIT_SINGLETON(MacAddressIOSHelper)

public:
    QString getMacAddress() const override;
    QString getIp() const override;

private:
    MacAddressIOSHelper() = default;
};

// Picks the address object of the platform.
class MacAddressManager
{
public:
    MacAddressManager() = delete;

    static IMacAddressManeger &getInstance();
};
