/*
 * Makes a service operation fail in a chosen way, lets the failed call end, and reads or clears
 * what the user was shown. A case calls script() before the request goes out and endIt() after it,
 * then compares shown() and loggedFaults().
 */
#include "support/app/Faults.h"

#include "controller/utils/PopupUtil.h"
#include "controller/utils/logger/Log.h"
#include "model/model/ApplicationModel.h"
#include "support/app/Client.h"

using namespace std::chrono_literals;

namespace faults {

void script(demo::DemoService &service, const QString &name, Fault fault)
{
    switch (fault) {
    case Fault::Status:
        service.fail(name, 500, "Internal error");
        break;
    case Fault::Closed:
        service.drop(name);
        break;
    case Fault::Silence:
        service.stall(name);
        break;
    case Fault::Malformed:
        service.answer(name, "<html><body>Bad gateway");
        break;
    }
}

void endIt(Fault fault)
{
    // Only silence needs time to pass; the other faults end the call by themselves. The clock is
    // fake, so the 20 seconds cost no real waiting.
    if (fault == Fault::Silence)
        fake<FakeClock>().advance(20s);
}

QStringList shown(const Client &client)
{
    QStringList messages = client.toasts;
    for (const auto &popup : PopupUtil::popupsList())
        messages << popup->message();
    return messages;
}

void forget(Client &client)
{
    client.toasts.clear();
    // The loop ends only because removePopup() makes another pop-up, or none, the current one.
    while (const auto popup = PopupUtil::currentPopup())
        popup->removePopup();
}

int loggedFaults()
{
    return Log::instance().logText().count("ERROR :: code:");
}

bool isBusy()
{
    return ApplicationModel::instance().isAppBusy();
}

} // namespace faults
