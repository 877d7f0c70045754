/*
 * Lists the machine's network interfaces with their addresses as text, asking Qt anew on each
 * call.
 */
#include "platform/linux/LinuxNetworkInfo.h"

#include <QNetworkInterface>

namespace platform {

QList<NetworkInterface> LinuxNetworkInfo::findInterfaces() const
{
    QList<NetworkInterface> found;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if (interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        QStringList addresses;
        for (const QNetworkAddressEntry &entry : interface.addressEntries())
            addresses << entry.ip().toString();
        const bool isRunning = interface.flags().testFlag(QNetworkInterface::IsRunning);
        // The name follows the state: an "eth0" that is down keeps its name, and becomes "wifi"
        // when it runs. Several running interfaces share that name, so it does not identify one.
        found.append(
            {isRunning ? "wifi" : interface.name(), isRunning, interface.hardwareAddress(), addresses});
    }
    return found;
}

} // namespace platform
