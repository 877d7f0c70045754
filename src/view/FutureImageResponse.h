#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QQuickImageResponse>
#include <QThread>

// A picture for Qt Quick that a future delivers. The response lives on the loading thread and the loader on
// the main one; the future is all that they share, so either may go first.
class FutureImageResponse : public QQuickImageResponse
{
public:
    // `failure` is the error that a missing picture reports.
    explicit FutureImageResponse(const QFuture<QImage> &future, QString failure = {})
        : m_failure(std::move(failure))
    {
        connect(&m_watcher, &QFutureWatcherBase::finished, this, &FutureImageResponse::finished);
        // An engine that is going does not wait for its responses.
        connect(thread(), &QThread::finished, this, &FutureImageResponse::deleteLater);
        m_watcher.setFuture(future);
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(picture());
    }

    QString errorString() const override { return picture().isNull() ? m_failure : QString(); }
    void cancel() override { m_watcher.future().cancel(); }

private:
    QImage picture() const { return m_watcher.future().resultCount() > 0 ? m_watcher.result() : QImage(); }

    QString m_failure;
    QFutureWatcher<QImage> m_watcher{this};
};
