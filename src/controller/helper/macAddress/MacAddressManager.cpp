#include "controller/helper/macAddress/MacAddressManager.h"

#include "platform/INetworkInfo.h"
#include "platform/IRuntime.h"

using platform::INetworkInfo;
using platform::NetworkInterface;

namespace {

NetworkInterface firstActive()
{
    const QList<NetworkInterface> interfaces = INetworkInfo::instance().findInterfaces();
    const auto found = std::ranges::find_if(interfaces, &NetworkInterface::active);
    return found != interfaces.end() ? *found : NetworkInterface();
}

NetworkInterface firstActiveIfListed()
{
    return INetworkInfo::instance().isSupported() ? firstActive() : NetworkInterface();
}

} // namespace

QString MacAddressAndroidHelper::getMacAddress() const
{
    return firstActiveIfListed().hardwareAddress;
}

QString MacAddressAndroidHelper::getIp() const
{
    return firstActiveIfListed().addresses.value(0);
}

QString MacAddressIOSHelper::getMacAddress() const
{
    return firstActive().hardwareAddress;
}

QString MacAddressIOSHelper::getIp() const
{
    return firstActive().addresses.value(0);
}

IMacAddressManeger &MacAddressManager::getInstance()
{
    if (platform::capabilities().isIos())
        return MacAddressIOSHelper::instance();
    return MacAddressAndroidHelper::instance();
}
