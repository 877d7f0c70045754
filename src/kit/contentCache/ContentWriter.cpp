/*
 * Saves picture bytes as PNG files under fresh random names on a single low-priority thread.
 * write() queues a job there; its result is posted back to this object's thread, where the file is
 * excluded from backup and the handler gets its name.
 */
#include "kit/contentCache/ContentWriter.h"

#include "kit/contentCache/PictureDecoding.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QUuid>

namespace kit {

namespace {

constexpr int LIGHT_COMPRESSION = 80; // as a quality: several times as fast as the default, and little larger

bool writePng(const QByteArray &bytes, QIODevice &file)
{
    // Bytes that are already PNG are written unchanged, which spares decoding them. A short write
    // counts as failure.
    if (bytes.startsWith("\x89PNG"))
        return file.write(bytes) == bytes.size();
    return decodePicture(bytes).save(&file, "PNG", LIGHT_COMPRESSION);
}

QString writeNewFile(const QDir &folder, const QByteArray &bytes)
{
    const QString fileName = QUuid::createUuid().toString(QUuid::WithoutBraces) + ".png";
    folder.mkpath(".");
    QSaveFile file(folder.filePath(fileName));
    // QSaveFile writes to a temporary file and gives it the final name only in commit(), so a
    // failure on the way leaves no partial picture under that name.
    if (file.open(QIODevice::WriteOnly) && writePng(bytes, file) && file.flush() && file.commit())
        return fileName;
    qDebug("Save content error %s", qUtf8Printable(file.errorString()));
    return {};
}

} // namespace

ContentWriter::ContentWriter(const QDir &folder)
    : m_folder(folder.path())
{
    m_pool.setMaxThreadCount(1);
    m_pool.setThreadPriority(QThread::LowPriority);
}

ContentWriter::~ContentWriter()
{
    // The order matters: waiting jobs are dropped, the running one finishes, and then the results
    // it posted are delivered by hand. Left in the queue, they would be discarded with this object
    // and their files would stay unreported.
    m_pool.clear();
    m_pool.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void ContentWriter::write(const QByteArray &bytes, Handler done)
{
    m_pool.start([this, bytes, done = std::move(done)] {
        // The capture's initializer runs writeNewFile() on the worker thread; only the lambda's
        // body runs on this object's thread.
        QMetaObject::invokeMethod(this, [this, done, fileName = writeNewFile(m_folder, bytes)] {
            if (!fileName.isEmpty())
                m_fileSystem.excludeFromBackup(QDir(m_folder).filePath(fileName));
            done(fileName);
        });
    });
}

} // namespace kit
