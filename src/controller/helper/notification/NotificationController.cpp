#include "controller/helper/notification/NotificationController.h"

#include "controller/command/initAppCommands/OpenTargetCommand.h"
#include "controller/helper/notification/NotificationHelpers.h"
#include "controller/utils/logger/Log.h"
#include "model/consts/AppConst.h"
#include "model/model/ApplicationModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/InvokeDataVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "platform/IPushNotifications.h"
#include "platform/IRuntime.h"
#include "platform/Settings.h"

using platform::IPushNotifications;

namespace {

// The context of the push handlers, so that they go before the models that they use.
struct Subscription : QObject, platform::Service<Subscription>
{
    bool isInitialized = false;
};

std::shared_ptr<InvokeDataVO> readTarget(const QString &label, const QJsonObject &payload)
{
    auto target = NotificationController::notificationHelper().getInvokeData(payload);
    Log::debug(label + (target ? target->toString() : ""));
    if (target)
        target->isFromPush = true;
    return target;
}

std::shared_ptr<WallMessageVO> selectedCard()
{
    return WallModel::instance().cardsListViewVO()->selectedWallMessage();
}

void onToken(const QString &token)
{
    Log::debug("PERMISSION_GIVEN_WITH_TOKEN_EVENT token=" + LogUtil::masked(token));
    // iOS writes its token as "<0123abcd 4567ef89 ...>".
    QString &pushToken = AppConst::instance().PUSH_TOKEN;
    pushToken = platform::capabilities().isAndroid() ? token : token.mid(1, token.size() - 2).remove(' ');
    Log::debug("PUSH_TOKEN = " + LogUtil::masked(pushToken));
}

void onReceivedInForeground(const QJsonObject &payload)
{
    const auto target = readTarget("NOTIFICATION_RECEIVED_WHEN_IN_FOREGROUND_EVENT ", payload);
    if (target
        && target->getShowLocalNotificationBoolAndRefreshData(RoomsModel::selectedRoom().get(),
                                                              selectedCard().get()))
        NotificationController::notificationHelper().sendLocalNotification(payload, target->id());
}

void onReceivedInBackground(const QJsonObject &payload)
{
    if (const auto target = readTarget("APP_STARTED_IN_BACKGROUND_FROM_NOTIFICATION_EVENT ", payload))
        target->getShowNotificationBoolAndRefreshData(RoomsModel::selectedRoom().get(), selectedCard().get());
}

void onBroughtToForeground(const QJsonObject &payload)
{
    ApplicationModel::instance().invokeData =
        readTarget("APP_BROUGHT_TO_FOREGROUND_FROM_NOTIFICATION_EVENT ", payload);
    NotificationController::navigate();
}

void onStartingFromNotification(const QJsonObject &payload)
{
    ApplicationModel::instance().invokeData = readTarget("APP_STARTING_FROM_NOTIFICATION_EVENT", payload);
    Log::debug("onNotificationReceivedStartingTheApp");
}

void onComingFromNotification(const QJsonObject &payload)
{
    ApplicationModel::instance().invokeData = readTarget("COMING_FROM_NOTIFICATION_EVENT ", payload);
}

void subscribe(IPushNotifications &push, const QObject *context)
{
    QObject::connect(&push, &IPushNotifications::tokenReceived, context, onToken);
    QObject::connect(&push, &IPushNotifications::receivedInForeground, context, onReceivedInForeground);
    QObject::connect(&push, &IPushNotifications::receivedInBackground, context, onReceivedInBackground);
    QObject::connect(&push, &IPushNotifications::broughtToForeground, context, onBroughtToForeground);
    QObject::connect(&push, &IPushNotifications::startingFromNotification, context,
                     onStartingFromNotification);
    QObject::connect(&push, &IPushNotifications::comingFromNotification, context, onComingFromNotification);
}

} // namespace

void NotificationController::init()
{
    IPushNotifications &push = IPushNotifications::instance();
    Subscription &subscription = Subscription::instance();
    Log::debug("Push Notification supported", push.isSupported());
    if (subscription.isInitialized)
        return;

    const QString flag = "hasRequestedPermissionsOnce";
    PersistenceManager store("com.kamro.pushNotification");
    const bool hasAsked = store.getProperty(flag).toBool();
    Log::debug("Push Notification hasRequestedPermissionsOnce", hasAsked);

    if (push.isSupported() || !hasAsked) {
        using enum platform::Setting;
        subscribe(push, &subscription);
        push.registerForPush(
            platform::setting(platform::capabilities().isAndroid() ? AndroidSenderId : IosSenderId));
        push.fetchStarterNotification();
        if (!hasAsked) {
            store.setProperty(flag, true);
            store.save();
        }
        subscription.isInitialized = true;
    }
    push.setAppInForeground(ApplicationModel::instance().isAppActivated());
}

const INotification &NotificationController::notificationHelper()
{
    static const AndroidNotificationHelper android;
    static const IosNotificationHelper ios;
    if (platform::capabilities().isAndroid())
        return android;
    return ios;
}

void NotificationController::navigate()
{
    kit::Commands::run<OpenTargetCommand>();
}

QString NotificationController::getSavedTokenInfo(const QString &clientId, const QString &member)
{
    if (clientId == "0")
        return {};
    const QJsonValue record =
        ApplicationModel::instance().notificationPersistenceManager().getProperty(clientId);
    return record[member].toString();
}
