#include "controller/utils/WallRowUtil.h"

#include "controller/utils/StringUtils.h"
#include "controller/utils/file/FileSourceHelper.h"
#include "kit/extension/NativeUtils.h"
#include "model/consts/enums/MediaKind.h"
#include "model/consts/enums/MessageType.h"
#include "model/vo/card/WallMessageVO.h"
#include "platform/IClock.h"
#include "platform/IRuntime.h"
#include "platform/Settings.h"

namespace {

constexpr char DRIVE_SCHEME[] = "googledrive://";

// Whether the address names the shared-document service, right after its scheme.
bool isDocumentLink(const QString &link)
{
    const QString address = link.toLower();
    const QString host = platform::setting(platform::Setting::DocumentsHost).toLower();
    return address.contains("https://" + host) || address.contains("http://" + host);
}

} // namespace

QString WallRowUtil::getDateTimeString(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    const bool isOld = date.msecsTo(platform::IClock::instance().now()) >= DAY_MS;
    return QLocale(QLocale::English).toString(date.toLocalTime(), isOld ? "MMM, dd" : "HH:mm");
}

QString WallRowUtil::getFileIcon(WallMessageVO *card)
{
    if (!card)
        return {};
    if (card->isPoll())
        return FileSourceHelper::sourceOf(card->aRealtimeResaultsP() ? MediaKind::POLL_TASK
                                                                     : MediaKind::POLL);
    const int kind = card->mediaKind().trimmed().toInt();
    if (kind == MediaKind::LINK && isDocumentLink(card->meadiaName()))
        return FileSourceHelper::sourceOf(MediaKind::GOOOGLE_LINK);
    return FileSourceHelper::sourceOf(kind);
}

QString WallRowUtil::getState(WallMessageVO *card)
{
    if (!card || card->getMessageType() != MessageType::LINK)
        return QStringLiteral("file");
    return isDocumentLink(card->meadiaName()) ? QStringLiteral("docLink") : QStringLiteral("link");
}

QString WallRowUtil::getFileSizeString(double bytes)
{
    return std::isfinite(bytes) && bytes >= 0 ? StringUtils::getFileSizeString(bytes) : QString();
}

double WallRowUtil::getImageRatio(WallMessageVO *card)
{
    if (!card)
        return 0;
    const double width = card->width().trimmed().toDouble();
    const double height = card->height().trimmed().toDouble();
    return width * height > 0 ? height / width : 0;
}

std::optional<QUrl> WallRowUtil::linkToOpen(const QString &link)
{
    // QUrl lower-cases the scheme and the host, and nothing else.
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    static const QStringList OPENED_SCHEMES{"http", "https", "ftp"};
    if (!url.isValid() || url.host().isEmpty() || !OPENED_SCHEMES.contains(url.scheme()))
        return std::nullopt;

    const QString host = platform::setting(platform::Setting::DocumentsHost).toLower();
    const bool isDocument = url.host() == host && url.path().startsWith('/');
    if (isDocument && platform::capabilities().isIos()) {
        try {
            if (kit::NativeUtils().canOpenUrl(DRIVE_SCHEME))
                return QUrl(DRIVE_SCHEME + url.toString(QUrl::FullyEncoded));
        } catch (const std::exception &) {
            // Without the extension the browser opens the document.
        }
    }
    return url;
}

void WallRowUtil::openLink(WallMessageVO *card)
{
    if (!card)
        return;
    if (const std::optional<QUrl> url = linkToOpen(card->meadiaName()))
        platform::IRuntime::instance().openUrl(*url);
}

#include "moc_WallRowUtil.cpp"
