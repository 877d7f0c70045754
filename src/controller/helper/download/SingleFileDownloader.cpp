/*
 * Fetches a remote file through a QSaveFile, whose data takes the final name only on commit, after
 * a successful response. A name that cannot be resolved, a file already present and a running
 * download are each settled before anything is opened. Progress and the outcome go out as signals.
 */
#include "controller/helper/download/SingleFileDownloader.h"

#include "controller/utils/DocumentsUtil.h"
#include "platform/IFileSystem.h"
#include "platform/IRuntime.h"

#include <QSaveFile>

using platform::HttpLoader;

namespace {

void keepOutOfBackup(const QString &path)
{
    if (const platform::Capabilities device = platform::capabilities(); device.isIos() && !device.isDebugger)
        platform::IFileSystem::instance().excludeFromBackup(path);
}

} // namespace

void SingleFileDownloader::load(const QString &remotePath, const QString &localName)
{
    const std::optional<QString> path = DocumentsUtil::pathOf(localName);
    if (!path)
        return emit loadingError();
    if (DocumentsUtil::contains(localName))
        return emit completeLoadItem(*path);
    // The second call is dropped without any signal.
    if (m_loader && m_loader->running())
        return;

    const auto file = std::make_shared<QSaveFile>(*path);
    // The folder has to exist first, because QSaveFile puts its temporary file beside the target.
    if (!QDir().mkpath(QFileInfo(*path).path()) || !file->open(QIODevice::WriteOnly))
        return emit loadingError();

    m_loader = std::make_unique<HttpLoader>();
    connect(m_loader.get(), &HttpLoader::downloadProgress, this, [this](qint64 received, qint64 total) {
        emit progressLoadItem(total > 0 ? 100.0 * double(received) / double(total) : 0);
    });
    m_loader->load({.url = QUrl(remotePath), .sink = file, .isRepeatable = true},
                   [this, file](const platform::HttpResponse &response) {
                       if (!response.isSuccess() || !file->commit())
                           return emit loadingError();
                       // This comes before the signal, since a receiver may destroy the
                       // downloader.
                       keepOutOfBackup(file->fileName());
                       emit completeLoadItem(file->fileName());
                   });
}

#include "moc_SingleFileDownloader.cpp"
