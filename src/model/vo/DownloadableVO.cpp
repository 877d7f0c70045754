/*
 * Ties a row to its current download: the record is attached when the download starts and removed
 * with the outcome.
 */
#include "model/vo/DownloadableVO.h"

#include "controller/utils/DocumentsUtil.h"
#include "controller/utils/PopupUtil.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LocaleModel.h"

void DownloadableVO::checkIsFileDownloaded()
{
    // A row without a file name keeps its flag as it was.
    if (const QString name = mediaFileName(); !name.isEmpty())
        setIsFileDownloaded(DocumentsUtil::contains(name));
}

void DownloadableVO::downloadFile(std::shared_ptr<DownloadFileVO> download)
{
    const QObject *session = ApplicationModel::instance().session();
    const auto self = kit::shared(this);
    // A replaced record must no longer report, or its outcome would end the new download.
    if (m_downloadFileVO)
        m_downloadFileVO->disconnect(session);

    // Attached before the start, because endDownload uses the record and may run before
    // downloadFile returns.
    setDownloadFileVO(download);
    connect(download.get(), &DownloadFileVO::loadingComplete, session, [self] { self->endDownload(true); });
    connect(download.get(), &DownloadFileVO::loadingError, session, [self] { self->endDownload(false); });
    download->downloadFile();
}

void DownloadableVO::endDownload(bool isComplete)
{
    // The handlers hold the row, which holds the record, so disconnecting them also breaks that
    // ownership cycle.
    m_downloadFileVO->disconnect(ApplicationModel::instance().session());
    setIsFileDownloaded(isComplete);
    setDownloadFileVO(nullptr);
    if (!isComplete)
        PopupUtil::showAlert(localeText("DownloadableVO.loadingError"));
}

#include "moc_DownloadableVO.cpp"
