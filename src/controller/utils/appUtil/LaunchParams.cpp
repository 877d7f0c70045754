/*
 * Answers where the application uploads to, where its content lies and who its user is. Most
 * answers take the launch parameter first and fall back to a stored setting or a fixed value. They
 * are worked out anew at each call, so a changed setting takes effect at the next one.
 */
#include "controller/utils/appUtil/LaunchParams.h"

#include "controller/utils/StringUtils.h"
#include "kit/Loose.h"
#include "model/consts/AppConst.h"
#include "platform/IRuntime.h"
#include "platform/Settings.h"

using platform::Setting;
using platform::setting;

namespace {

QJsonValue getParam(const QString &name)
{
    return QJsonValue::fromVariant(platform::IRuntime::instance().launchParameters().value(name));
}

QString textParam(const QString &name, const QString &fallback)
{
    // A missing parameter, an empty one and one that is not a text all lead to the fallback.
    const QString text = getParam(name).toString();
    return text.isEmpty() ? fallback : text;
}

} // namespace

QString LaunchParams::UPLOAD_URL()
{
    // The file name is appended as it is, so the service address has to end in "/".
    return textParam("uploadUrl", setting(Setting::ServiceUrl) + "Uploader.ashx");
}

QString LaunchParams::UPLOAD_URL2()
{
    return textParam("uploadUrl2", setting(Setting::ServiceUrl) + "UploaderComm.ashx");
}

QString LaunchParams::UPLOAD_AVATAR_URL()
{
    return textParam("uploadAvatarUrl", setting(Setting::ServiceUrl) + "Avattar.ashx");
}

QString LaunchParams::UPLOAD_POLL_IMAGE_URL()
{
    return textParam("uploadPollImageUrl", setting(Setting::ServiceUrl) + "Poller.ashx");
}

QString LaunchParams::CONTENT_URL()
{
    return setting(Setting::ContentUrl);
}

QString LaunchParams::BASE_URL()
{
    const QString mainFile = platform::IRuntime::instance().mainFileUrl().toString();
    // Drops the part behind the last "/": "app/bin/main.qml" gives "app/bin".
    return textParam("baseUrl", mainFile.section('/', 0, -2));
}

QString LaunchParams::ROOM_TYPE()
{
    return textParam("roomType", "G1");
}

QString LaunchParams::CKEY()
{
    return textParam("userKey", setting(Setting::DefaultUserKey));
}

QString LaunchParams::CID()
{
    // On mobile the parameter is read as a number, with 0 for anything else, and the stored
    // setting is not consulted.
    if (AppConst::IS_MOBILE)
        return kit::toText(getParam("Cid").toDouble());
    return textParam("Cid", setting(Setting::DefaultClientId));
}

QString LaunchParams::contentLink(const QString &pattern, const QStringList &segments)
{
    QStringList encoded;
    // Encodes "/" as well, so a segment cannot add a level to the path: "a/b" becomes "a%2Fb".
    for (const QString &segment : segments)
        encoded << QUrl::toPercentEncoding(segment);
    return CONTENT_URL() + StringUtils::substitute(pattern, encoded);
}
