/*
 * Makes a uniquely named folder under the platform's temporary directory, lets the caller's
 * function fill one file in it, and returns both paths. Until that has succeeded a QTemporaryDir
 * owns the folder, so each early return deletes it.
 */
#include "controller/utils/file/TemporaryMedia.h"

#include "platform/IClock.h"
#include "platform/IFileSystem.h"

#include <QTemporaryDir>

namespace {

// The month and the day of the week count from 0, which is January and Sunday.
QString timeStamp()
{
    const QDateTime now = platform::IClock::instance().now().toLocalTime();
    const QDate date = now.date();
    const QTime time = now.time();
    // Nothing is padded and the day of the month is absent: Tuesday 5 March 2024, 09:07:03, gives
    // "202422973". Equal names can occur; the fresh folder keeps such files apart.
    return QString::asprintf("%d%d%d%d%d%d", date.year(), date.month() - 1, date.dayOfWeek() % 7, time.hour(),
                             time.minute(), time.second());
}

} // namespace

std::optional<TemporaryMedia> TemporaryMedia::create(const QString &prefix, const QString &extension,
                                                     const std::function<bool(QIODevice &)> &write)
{
    const QDir root = platform::IFileSystem::instance().temporaryDirectory();
    root.mkpath(root.absolutePath());
    QTemporaryDir directory(root.filePath("media-XXXXXX"));
    if (!directory.isValid())
        return std::nullopt;

    QFile file(directory.filePath(prefix + timeStamp() + extension));
    // Flushing here makes a failed write of buffered bytes count as a failure too.
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.flush())
        return std::nullopt;

    directory.setAutoRemove(false);
    return TemporaryMedia{file.fileName(), directory.path()};
}
