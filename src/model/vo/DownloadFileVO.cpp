/*
 * Runs one download through a downloader that it owns only while the transfer lasts, and turns the
 * result into one of two signals.
 */
#include "model/vo/DownloadFileVO.h"

#include "controller/helper/download/SingleFileDownloader.h"
#include "model/consts/Constants.h"

DownloadFileVO::DownloadFileVO(const QString &remotePath, const QString &localName, bool needOpen,
                               int mediaType, double progress)
    : m_remotePath(remotePath)
    , m_localName(localName)
    , m_needOpen(needOpen)
    , m_mediaType(mediaType)
    , m_progress(progress)
    , m_mimeType(Constants::MEDIA_KIND_TO_MIME_MAP.value(mediaType))
{}

// Defined here because the header only forward-declares the downloader, and unique_ptr needs the
// full type to delete it.
DownloadFileVO::~DownloadFileVO() = default;

void DownloadFileVO::downloadFile()
{
    setDownloading(true);
    m_downloader = std::make_unique<SingleFileDownloader>();
    // The handlers are connected before load, which may report its outcome before it returns.
    connect(m_downloader.get(), &SingleFileDownloader::progressLoadItem, this, &DownloadFileVO::setProgress);
    connect(m_downloader.get(), &SingleFileDownloader::completeLoadItem, this, [this] { finish(true); });
    connect(m_downloader.get(), &SingleFileDownloader::loadingError, this, [this] { finish(false); });
    m_downloader->load(m_remotePath, m_localName);
}

void DownloadFileVO::finish(bool isComplete)
{
    const auto self = shared_from_this(); // the row lets go of the record when it hears the outcome
    // The record is back at rest before the signal goes out, so listeners do not see it as still
    // downloading.
    m_downloader.reset();
    setDownloading(false);
    if (isComplete)
        emit loadingComplete();
    else
        emit loadingError();
}

#include "moc_DownloadFileVO.cpp"
