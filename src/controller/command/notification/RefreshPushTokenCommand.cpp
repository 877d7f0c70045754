/*
 * Sends the push token held in AppConst to the service and writes a local record of it. A
 * simulator, a store that does not load or an empty token ends the command before anything is
 * sent.
 */
#include "controller/command/notification/RefreshPushTokenCommand.h"

#include "controller/utils/logger/Log.h"
#include "model/consts/AppConst.h"
#include "model/model/ApplicationModel.h"
#include "platform/IRuntime.h"

void RefreshPushTokenCommand::saveTokensToSO(const QString &token, const QString &clientId)
{
    AppConst &device = AppConst::instance();
    // Spaces are taken out, so "ab cd" is kept and recorded as "abcd".
    device.PUSH_TOKEN = QString(token).remove(' ');

    PersistenceManager &store = ApplicationModel::instance().notificationPersistenceManager();
    // The client id is the key, so each user of the device has a separate record.
    store.setProperty(
        clientId,
        QJsonObject{{"token", device.PUSH_TOKEN}, {"kamro", clientId}, {"appVersion", device.APP_VERSION}});
    store.save();
}

void RefreshPushTokenCommand::execute()
{
    RemoteCommand::execute();
    if (platform::capabilities().isSimulator())
        return onFault();

    ApplicationModel &application = ApplicationModel::instance();
    const AppConst &device = AppConst::instance();
    if (!application.notificationPersistenceManager().load() || device.PUSH_TOKEN.isEmpty())
        return fail();

    LogUtil::logToFile("REFRESH TOKEN " + LogUtil::masked(device.PUSH_TOKEN) + " :: " + device.UDID);
    application.userInfo()->setRefreshNotificationToken(false);
    service().savePushToken(handler([this] { onComplete(); }),
                            handler([this] { fail("Push notification token saving fault"); }));
    // Written as the call goes out, without waiting for its reply: the record tells what was sent,
    // not what the service accepted.
    saveTokensToSO(device.PUSH_TOKEN, application.userInfo()->kamroClientId());
}
