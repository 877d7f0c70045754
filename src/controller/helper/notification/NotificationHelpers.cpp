#include "controller/helper/notification/NotificationHelpers.h"

#include "kit/reflections/TransformerUtil.h"
#include "model/vo/InvokeDataVO.h"
#include "platform/IClock.h"
#include "platform/IPushNotifications.h"
#include "platform/IRuntime.h"

namespace {

QJsonValue parsed(const QJsonValue &text)
{
    return kit::parseJson(text.toString().toUtf8());
}

void post(const QJsonValue &title, const QJsonValue &message, std::chrono::seconds delay,
          const QJsonValue &parameters, const QString &pushId)
{
    platform::IPushNotifications::instance().sendLocalNotification({
        .message = kit::toText(message),
        .fireTime = platform::IClock::instance().now().toSecsSinceEpoch() + delay.count(),
        .title = (platform::capabilities().isDebugger ? "Local " : "") + kit::toText(title),
        .parameters = kit::toText(parameters),
        .id = kit::toInt32(kit::toNumber(pushId)),
    });
}

} // namespace

std::shared_ptr<InvokeDataVO> AndroidNotificationHelper::getInvokeData(const QJsonObject &payload) const
{
    const QJsonValue text = payload.contains("data") ? payload["data"] : payload["parameters"]["data"];
    return kit::TransformerUtil::create<InvokeDataVO>(parsed(text));
}

void AndroidNotificationHelper::sendLocalNotification(const QJsonObject &payload, const QString &pushId) const
{
    post(payload["contentTitle"], payload["contentText"], 10s, payload, pushId);
}

std::shared_ptr<InvokeDataVO> IosNotificationHelper::getInvokeData(const QJsonObject &payload) const
{
    const QJsonValue aps = payload.contains("aps") ? payload["aps"] : parsed(payload["userInfo"]);
    return kit::TransformerUtil::create<InvokeDataVO>(aps["data"]);
}

void IosNotificationHelper::sendLocalNotification(const QJsonObject &payload, const QString &pushId) const
{
    if (const QJsonValue aps = payload["aps"]; aps.isObject())
        post(aps["alert"], aps["alert"], 2s, aps, pushId);
}
