/*
 * Collects what the application needs to know about its device, stores it in AppConst and writes
 * it to the log. The values are gathered in a fixed order, since the device id can fall back on
 * the hardware address and the banner prints the finished set. It runs straight through and
 * completes at the end; an unreadable id store leaves the id empty and does not stop it.
 */
#include "controller/command/initAppCommands/InitAppConstantsCommand.h"

#include "controller/helper/connectionHelper/InternetConnectionHelper.h"
#include "controller/helper/macAddress/MacAddressManager.h"
#include "controller/helper/notification/NotificationController.h"
#include "controller/utils/appUtil/AppSpinnerUtil.h"
#include "controller/utils/appUtil/AppUtil.h"
#include "controller/utils/appUtil/ScreenSize.h"
#include "controller/utils/logger/Log.h"
#include "kit/extension/NativeUtils.h"
#include "kit/reflections/W3CDate.h"
#include "model/consts/AppConst.h"
#include "model/model/ApplicationModel.h"
#include "platform/IClock.h"

#include <QUuid>

namespace {

QString deviceModel(const platform::Capabilities &phone)
{
    const QJsonValue facts = kit::parseJson(kit::NativeUtils().getDeviceInfo().toUtf8());
    return kit::toText(facts[phone.isIos() ? "platform" : "model"]);
}

// The id is made once and read back on later starts, so it stays the same for as long as the store
// is kept. If the store cannot be loaded the result is empty, rather than a new id that would
// differ at each start.
QString generatedDeviceId()
{
    // What iOS gives every application in place of the hardware address; older versions stored it as the id.
    const QString placeholder = "02:00:00:00:00:00";

    PersistenceManager &store = ApplicationModel::instance().udidPersistenceManager();
    if (!store.load())
        return {};

    QString id = store.getProperty("udid").toString();
    if (id.isEmpty() || id == placeholder) {
        // Without braces this is 36 characters of hexadecimal digits and hyphens, in upper case.
        id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        store.setProperty("udid", id);
        store.save();
    }
    return id;
}

// iOS uses the stored id and Android the native one, with AppConst's MAC in place of an empty one.
// Other systems get an empty id.
QString deviceId(const platform::Capabilities &phone)
{
    if (phone.isIos())
        return generatedDeviceId();
    if (!phone.isAndroid())
        return {};
    const QString id = kit::NativeUtils().getId();
    return id.isEmpty() ? AppConst::instance().MAC : id;
}

void logBanner(const platform::Capabilities &phone, const AppConst &device)
{
    const QString rule(63, '*');
    const QString height = QString::number(ScreenSize::APP_HEIGHT());
    const QString width = QString::number(ScreenSize::APP_WIDTH());
    const QStringList lines{
        rule,
        QString("DPI=%1; PPI=%2; SCALE_FACTOR=%3")
            .arg(ScreenSize::runtimeDPI())
            .arg(phone.screenDpi)
            .arg(ScreenSize::FACTOR()),
        "SCREEN_HEIGHT=" + height + "; SCREEN_WIDTH=" + width,
        "STAGE_HEIGHT=" + height + "; STAGE_WIDTH=" + width,
        "HEIGHT=" + height + "; WIDTH=" + width,
        "OS=" + phone.os,
        "UDID = " + device.UDID + " :: APP_VERSION = " + device.APP_VERSION,
        "IP = " + device.IP + " :: MAC = " + device.MAC,
        "DEVICE :: " + device.MODEL + " :: os" + phone.os,
        rule,
    };
    for (const QString &line : lines)
        LogUtil::logToFile(line);
}

} // namespace

void InitAppConstantsCommand::execute()
{
    ApplicationModel &application = ApplicationModel::instance();
    application.setInitializationStartTime(platform::IClock::instance().sinceLaunch().count());
    application.setInternetConnectionActive(InternetConnectionHelper::checkConnection());
    // Set early because it applies to the transformer as a whole, so it has to precede any
    // conversion that meets a date.
    kit::TransformerUtil::setDateParseFunction(kit::parseW3CDate);

    const platform::Capabilities phone = platform::capabilities();
    AppConst &device = AppConst::instance();
    device.MODEL = deviceModel(phone);
    device.APP_VERSION = AppUtil::getAppVersion();
    device.MAC = MacAddressManager::getInstance().getMacAddress();
    device.IP = MacAddressManager::getInstance().getIp();
    // Must come after MAC is set, which deviceId() reads from AppConst when Android gives no id.
    device.UDID = deviceId(phone);

    AppSpinnerUtil::instance().init();
    NotificationController::init();
    // Comes last of the steps because it prints the fields filled above; earlier it would log them
    // empty.
    logBanner(phone, device);
    onComplete();
}
