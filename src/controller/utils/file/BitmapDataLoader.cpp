/*
 * Decodes a picture file on a worker thread, at preview size, and passes the image to a handler.
 * loadBitmapData() takes the size from the window, starts decode() and lets a watcher owned by the
 * caller's context bring the result back.
 */
#include "controller/utils/file/BitmapDataLoader.h"

#include "controller/utils/exif/ExifUtils.h"
#include "kit/contentCache/PictureDecoding.h"
#include "platform/IRuntime.h"

#include <QFutureWatcher>
#include <QtConcurrentRun>

namespace {

// Leaves a small window room to grow.
constexpr int MIN_PREVIEW_SIDE = 720;

QImage decode(const QString &file, std::optional<int> rotation, QSize size)
{
    // No rotation and a rotation of 0 differ: the first leaves the file to the plain decoder, the
    // second takes the pixels as stored.
    if (!rotation)
        return kit::decodePictureFile(file, size);
    const QImage stored = kit::decodePictureFileAsStored(file, size);
    return ExifUtils::getEyeOrientedBitmapDataByRotation(stored, *rotation);
}

} // namespace

QSize BitmapDataLoader::previewSize()
{
    const QSize stage = platform::IRuntime::instance().stageSize();
    // The shorter side counts, but at least 720: a window of 1200 by 900 gives 900, one of 400 by
    // 300 gives 720.
    const int side = std::max(MIN_PREVIEW_SIDE, std::min(stage.width(), stage.height()));
    return {side, side};
}

void BitmapDataLoader::loadBitmapData(const QString &file, std::optional<int> rotation, QObject *context,
                                      std::function<void(const QImage &)> handler)
{
    // As a child of the context the watcher is deleted with it, and the handler is then not
    // called.
    auto *watcher = new QFutureWatcher<QImage>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, handler = std::move(handler)] {
                         // Deletion waits for the event loop, so the result can still be read
                         // below.
                         watcher->deleteLater();
                         handler(watcher->result());
                     });
    // Set after connecting, so that a quick finish is not missed. The preview size is worked out
    // here, on the calling thread.
    watcher->setFuture(QtConcurrent::run(decode, file, rotation, previewSize()));
}
