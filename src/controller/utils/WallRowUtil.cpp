/*
 * Turns a wall item into what its row shows: a time, a picture for its file, a state name, a size
 * and an aspect ratio. Missing or unreadable input gives an empty text or 0, so that bindings need
 * no checks of their own. A tap on a link runs from openLink() through openAddress() to
 * linkToOpen(), which decides whether and in what form the address reaches the system.
 */
#include "controller/utils/WallRowUtil.h"

#include "controller/utils/DocumentLink.h"
#include "controller/utils/PopupUtil.h"
#include "controller/utils/StringUtils.h"
#include "controller/utils/file/FileSourceHelper.h"
#include "kit/extension/NativeUtils.h"
#include "model/consts/enums/MediaKind.h"
#include "model/consts/enums/MessageType.h"
#include "model/model/LocaleModel.h"
#include "model/vo/card/WallMessageVO.h"
#include "platform/IClock.h"
#include "platform/IRuntime.h"

namespace {

// The whole encoded address, its own scheme included, is put behind this prefix.
constexpr char DRIVE_SCHEME[] = "googledrive://";

} // namespace

QString WallRowUtil::getDateTimeString(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    // Compares moments, not calendar days: an item of 23 hours ago still shows its time, and one
    // of exactly 24 hours its date. A future date gives a negative difference and so counts as
    // new.
    const bool isOld = date.msecsTo(platform::IClock::instance().now()) >= DAY_MS;
    // Month names stay English whatever the device's language, as in "Mar, 05".
    return QLocale(QLocale::English).toString(date.toLocalTime(), isOld ? "MMM, dd" : "HH:mm");
}

QString WallRowUtil::getFileIcon(WallMessageVO *card)
{
    if (!card)
        return {};
    // Asked first, so for a poll the media kind is not looked at.
    if (card->isPoll())
        return FileSourceHelper::sourceOf(card->aRealtimeResaultsP() ? MediaKind::POLL_TASK
                                                                     : MediaKind::POLL);
    // Text that is not a number becomes 0 here.
    const int kind = card->mediaKind().trimmed().toInt();
    if (kind == MediaKind::LINK && DocumentLink::isDocumentLink(card->meadiaName()))
        return FileSourceHelper::sourceOf(MediaKind::GOOOGLE_LINK);
    return FileSourceHelper::sourceOf(kind);
}

QString WallRowUtil::getState(WallMessageVO *card)
{
    if (!card || card->getMessageType() != MessageType::LINK)
        return QStringLiteral("file");
    return DocumentLink::isDocumentLink(card->meadiaName()) ? QStringLiteral("docLink")
                                                            : QStringLiteral("link");
}

QString WallRowUtil::getFileSizeString(double bytes)
{
    // Refuses NaN, infinity and negative sizes, which would otherwise be printed as numbers.
    return std::isfinite(bytes) && bytes >= 0 ? StringUtils::getFileSizeString(bytes) : QString();
}

double WallRowUtil::getImageRatio(WallMessageVO *card)
{
    if (!card)
        return 0;
    const double width = card->width().trimmed().toDouble();
    const double height = card->height().trimmed().toDouble();
    // Text that is not a number reads as 0, which makes the product 0 and so avoids a division by
    // zero. A width of 300 and a height of 150 give 0.5.
    return width * height > 0 ? height / width : 0;
}

std::optional<QUrl> WallRowUtil::linkToOpen(const QString &link)
{
    // QUrl lower-cases the scheme and the host, and nothing else.
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    static const QStringList OPENED_SCHEMES{"http", "https", "ftp"};
    // An address without a scheme fails here, and so does one without a host, such as a mail
    // address. The comparison is case-sensitive, which is enough for a scheme that QUrl has
    // lower-cased.
    if (!url.isValid() || url.host().isEmpty() || !OPENED_SCHEMES.contains(url.scheme()))
        return std::nullopt;

    const bool isDocument = DocumentLink::isDocumentLink(link) && url.path().startsWith('/');
    // The other app is tried on iOS alone. If it cannot be opened, or the query throws, control
    // falls through to the plain address.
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

bool WallRowUtil::openAddress(const QString &link)
{
    const std::optional<QUrl> url = linkToOpen(link);
    // A refused address returns without a toast; the toast below is for an accepted one that the
    // system could not open.
    if (!url)
        return false;
    if (!platform::IRuntime::instance().openUrl(*url)) {
        PopupUtil::showToast(localeText("DownloadableVO.noApplication"));
        return false;
    }
    return true;
}

void WallRowUtil::openLink(WallMessageVO *card)
{
    if (card)
        openAddress(card->meadiaName());
}

#include "moc_WallRowUtil.cpp"
