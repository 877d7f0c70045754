/*
 * Answers each request at once with a response tied to a promise, and queues the loading to the
 * provider's own thread. There the picture cache is asked for the code's address, and when there
 * is no address or no picture, the characters are drawn instead. The promise is thus finished by a
 * result or by being cancelled.
 */
#include "view/component/text/EmojiImageProvider.h"

#include "kit/contentCache/MobileContentCache.h"
#include "platform/Settings.h"
#include "view/FutureImageResponse.h"

#include <QFutureWatcher>
#include <QPainter>
#include <QPromise>
#include <QRegularExpression>

namespace {

bool isCode(const QString &code)
{
    // One to four lower-case hexadecimal numbers: "1f468-200d-1f4bb" matches, "1F468" or anything
    // with a slash does not, and so never gets into an address.
    static const QRegularExpression pattern("^[0-9a-f]{1,6}(-[0-9a-f]{1,6}){0,3}$");
    return pattern.match(code).hasMatch();
}

void load(const QString &code, QSize size, const std::shared_ptr<QPromise<QImage>> &promise, QObject *owner)
{
    const auto finish = [promise, code, size](const QImage &picture) {
        promise->addResult(picture.isNull() ? EmojiImageProvider::drawCharacters(code, size) : picture);
        promise->finish();
    };
    const QString address = EmojiImageProvider::pictureAddress(code);
    // A promise cancelled before this ran is finished too, so that its future does not stay open.
    if (promise->isCanceled() || address.isEmpty())
        return finish({});

    // Watches the future for as long as the picture is wanted: cancelling finishes the promise,
    // and finishing deletes the watcher. The signals are connected before setFuture(), so none is
    // missed.
    auto *interest = new QFutureWatcher<QImage>(owner);
    QObject::connect(interest, &QFutureWatcherBase::canceled, interest, [promise] { promise->finish(); });
    QObject::connect(interest, &QFutureWatcherBase::finished, interest, &QObject::deleteLater);
    interest->setFuture(promise->future());
    kit::MobileContentCache::instance().load(address, size, interest, finish);
}

} // namespace

QQuickImageResponse *EmojiImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    // An unset size, or one with an empty side such as 40 by 0, becomes 72 by 72.
    const QSize size = requestedSize.isValid() && !requestedSize.isEmpty()
                           ? requestedSize
                           : QSize(PICTURE_SIZE, PICTURE_SIZE);
    const auto promise = std::make_shared<QPromise<QImage>>();
    promise->start();
    QMetaObject::invokeMethod(
        this, [=, this] { load(id, size, promise, this); }, Qt::QueuedConnection);
    return new FutureImageResponse(promise->future());
}

QString EmojiImageProvider::pictureAddress(const QString &code)
{
    const QString host = platform::setting(platform::Setting::EmojiUrl);
    if (host.isEmpty() || !isCode(code))
        return {};
    // A slash at the host's end is dropped, so that exactly one joins it to the path.
    return (host.endsWith('/') ? host.chopped(1) : host) + "/emoji/v1/72x72/" + code + ".png";
}

QImage EmojiImageProvider::drawCharacters(const QString &code, QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    if (!isCode(code))
        return picture;

    QString characters;
    for (const QString &part : code.split('-')) {
        const char32_t codePoint = part.toUInt(nullptr, 16);
        // The parts form one string, so that the font can join a sequence into a single emoji.
        characters += QString::fromUcs4(&codePoint, 1);
    }
    QFont font("Noto Color Emoji");
    // Four fifths of the height leave a margin: 72 gives 57. A height of 1 would give 0, which is
    // no valid font size.
    font.setPixelSize(std::max(1, size.height() * 4 / 5));
    QPainter painter(&picture);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, characters);
    return picture;
}
