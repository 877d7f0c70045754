#pragma once

#include "model/vo/DownloadFileVO.h"

// A row that may carry a file on the content host.
class DownloadableVO : public BaseIdVO
{
    Q_OBJECT
    KIT_QML_TYPE
    Q_PROPERTY(QString downloadingLink READ downloadingLink NOTIFY mediaChanged)
    KIT_OBJECT_FIELD(DownloadFileVO, downloadFileVO, setDownloadFileVO) // null unless a download runs
    KIT_TRANSIENT(downloadFileVO)
    KIT_TRANSIENT_FIELD(bool, isFileDownloaded, setIsFileDownloaded)

public:
    // Both are empty for a row without a file.
    virtual QString mediaFileName() const { return {}; }
    virtual QString downloadingLink() const { return {}; }

    Q_INVOKABLE void checkIsFileDownloaded();
    // Starts the download, which goes on until it ends or the user logs out, even if the row leaves its list.
    void downloadFile(std::shared_ptr<DownloadFileVO> download);

signals:
    // Of the row's type, or of anything that its addresses are made from.
    void mediaChanged();

private:
    void endDownload(bool isComplete);
};
