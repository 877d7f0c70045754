#include "view/ContentImageProvider.h"

#include "kit/contentCache/MobileContentCache.h"
#include "view/FutureImageResponse.h"

#include <QFutureWatcher>
#include <QPromise>

namespace {

// The response lives on the loading thread and the cache on the main one. A promise is all that they share,
// so either may go first.
using Promise = std::shared_ptr<QPromise<QImage>>;

void load(const QString &address, QSize size, const Promise &promise, QObject *owner)
{
    const QString scheme = QUrl(address).scheme();
    if (promise->isCanceled() || (scheme != "http" && scheme != "https"))
        return promise->finish();

    // The cache goes on for as long as this watcher lives.
    auto *interest = new QFutureWatcher<QImage>(owner);
    QObject::connect(interest, &QFutureWatcherBase::canceled, interest, [promise] { promise->finish(); });
    QObject::connect(interest, &QFutureWatcherBase::finished, interest, &QObject::deleteLater);
    interest->setFuture(promise->future());

    kit::MobileContentCache::instance().load(address, size, interest, [promise](const QImage &picture) {
        promise->addResult(picture);
        promise->finish();
    });
}

} // namespace

QQuickImageResponse *ContentImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    const auto promise = std::make_shared<QPromise<QImage>>();
    promise->start();
    QMetaObject::invokeMethod(
        this, [=, this] { load(QUrl::fromPercentEncoding(id.toUtf8()), requestedSize, promise, this); },
        Qt::QueuedConnection);
    return new FutureImageResponse(promise->future(), ContentImageProvider::FAILURE);
}
