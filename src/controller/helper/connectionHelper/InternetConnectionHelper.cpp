/*
 * Decides whether the device is online by picking the Android rule or, on every other platform,
 * the iOS one. Both rules first let one kind of device through without listing its interfaces, x86
 * for the former and a debugger for the latter. Otherwise each hands its own test to one shared
 * search.
 */
#include "controller/helper/connectionHelper/InternetConnectionHelper.h"

#include "platform/INetworkInfo.h"
#include "platform/IRuntime.h"

using platform::NetworkInterface;

namespace {

// A device that lists nothing cannot tell, and gets the benefit of the doubt.
bool isOnlineThrough(const std::function<bool(const NetworkInterface &)> &counts)
{
    const QList<NetworkInterface> interfaces = platform::INetworkInfo::instance().findInterfaces();
    return interfaces.isEmpty() || std::ranges::any_of(interfaces, counts);
}

bool isActiveWifiOrMobile(const NetworkInterface &interface)
{
    const QString name = interface.name.toLower();
    // An active interface named "ethernet" fails here, though it would pass the iOS rule.
    return interface.active && (name == "wifi" || name == "mobile");
}

} // namespace

bool InternetConnectionHelper::checkConnection()
{
    return platform::capabilities().isAndroid() ? AndroidNetworkCheckHelper::checkConnection()
                                                : IosNetworkCheckHelper::checkConnection();
}

bool AndroidNetworkCheckHelper::checkConnection()
{
    return platform::capabilities().isX86() || isOnlineThrough(isActiveWifiOrMobile);
}

bool IosNetworkCheckHelper::checkConnection()
{
    return platform::capabilities().isDebugger || isOnlineThrough(&NetworkInterface::active);
}
