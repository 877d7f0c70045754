#include "view/ContentImageProvider.h"

#include "kit/contentCache/MobileContentCache.h"

#include <QFutureWatcher>
#include <QPromise>

namespace {

// The response lives on the loading thread and the cache on the main one. A promise is all that they share,
// so either may go first.
using Promise = std::shared_ptr<QPromise<QImage>>;

class Response : public QQuickImageResponse
{
public:
    explicit Response(const QFuture<QImage> &future)
    {
        connect(&m_watcher, &QFutureWatcherBase::finished, this, &Response::finished);
        // An engine that is going does not wait for its responses.
        connect(thread(), &QThread::finished, this, &Response::deleteLater);
        m_watcher.setFuture(future);
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(picture());
    }

    QString errorString() const override { return picture().isNull() ? ContentImageProvider::FAILURE : ""; }
    void cancel() override { m_watcher.future().cancel(); }

private:
    QImage picture() const { return m_watcher.future().resultCount() > 0 ? m_watcher.result() : QImage(); }

    QFutureWatcher<QImage> m_watcher{this};
};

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
    return new Response(promise->future());
}
