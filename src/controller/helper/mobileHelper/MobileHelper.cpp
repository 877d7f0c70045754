#include "controller/helper/mobileHelper/MobileHelper.h"

#include "controller/AppViewNavigator.h"
#include "controller/command/initAppCommands/OpenTargetCommand.h"
#include "controller/command/initAppCommands/StartApplicationCommand.h"
#include "controller/helper/connectionHelper/InternetConnectionHelper.h"
#include "controller/utils/InvokeParseUtil.h"
#include "controller/utils/logger/Log.h"
#include "kit/extension/NativeUtils.h"
#include "model/model/ApplicationModel.h"
#include "platform/IPushNotifications.h"
#include "platform/IRuntime.h"

using platform::IRuntime;

namespace {

void onInvoke(const QString &reason, const QStringList &arguments)
{
    LogUtil::logToFile("mobileClient onInvoke " + reason);

    ApplicationModel &application = ApplicationModel::instance();
    const bool isLink = !arguments.isEmpty() && reason != "notification";
    if (isLink)
        application.invokeData = InvokeParseUtil::parseInvokeArgumentsNew(arguments.first());
    if (!application.invoked()) {
        application.setInvoked(true);
        kit::Commands::run<StartApplicationCommand>();
    } else if (isLink && application.invokeData) {
        // A link to the running application opens at once, as an opened push does; with nobody signed in
        // it waits for the sign-in.
        kit::Commands::run<OpenTargetCommand>();
    }
}

void onActivationChanged(BaseViewStateVO *shown, bool isInFront)
{
    LogUtil::logToFile(isInFront ? "appActivated" : "appDeactivated");
    ApplicationModel::instance().setIsAppActivated(isInFront);
    if (!shown)
        return;

    if (isInFront)
        shown->onAppActivate();
    else
        shown->onAppDeactivate();
    platform::IPushNotifications::instance().setAppInForeground(isInFront);
}

void onNetworkChanged(BaseViewStateVO *shown)
{
    const bool isOnline = InternetConnectionHelper::checkConnection();
    ApplicationModel::instance().setInternetConnectionActive(isOnline);
    if (!isOnline)
        kit::NativeUtils().showToast(localeText("MobileHelper.lostConnection"));
    if (!shown)
        return;

    shown->onNetConnectionChanged();
    LogUtil::logToFile(
        QString("onNetworkChanged :: value=%1; view=%2").arg(isOnline ? "true" : "false", shown->view()));
}

} // namespace

void MobileHelper::initMobileHelper(AppViewNavigator &navigator)
{
    const IRuntime *runtime = &IRuntime::instance();
    QObject::connect(runtime, &IRuntime::invoked, &navigator, onInvoke);
    QObject::connect(runtime, &IRuntime::activated, &navigator,
                     [&navigator] { onActivationChanged(navigator.activeState(), true); });
    QObject::connect(runtime, &IRuntime::deactivated, &navigator,
                     [&navigator] { onActivationChanged(navigator.activeState(), false); });
    QObject::connect(runtime, &IRuntime::networkChanged, &navigator,
                     [&navigator] { onNetworkChanged(navigator.activeState()); });
    QObject::connect(runtime, &IRuntime::backKeyPressed, &navigator, &AppViewNavigator::backKeyPressed);
}

void MobileHelper::minimizeApplication()
{
    if (platform::capabilities().version.contains("AND"))
        IRuntime::instance().moveToBackground();
    else
        IRuntime::instance().quit();
}
