#pragma once

#include "model/vo/BaseVO.h"

class SingleFileDownloader;

// One download into the documents folder, with the progress that a row's indicator shows.
class DownloadFileVO : public BaseVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_FIELD(QString, remotePath, setRemotePath)
    KIT_FIELD(QString, localName, setLocalName)
    KIT_FIELD(bool, needOpen, setNeedOpen)
    KIT_FIELD(int, mediaType, setMediaType)  // a MediaKind
    KIT_FIELD(double, progress, setProgress) // in percent
    KIT_FIELD(QString, mimeType, setMimeType)
    KIT_FIELD(bool, downloading, setDownloading)

public:
    explicit DownloadFileVO(const QString &remotePath = {}, const QString &localName = {},
                            bool needOpen = true, int mediaType = 0, double progress = 0);
    ~DownloadFileVO() override;

    // Ends in one of the two signals, which may come before this returns.
    void downloadFile();

signals:
    void loadingComplete();
    void loadingError();

private:
    void finish(bool isComplete);

    std::unique_ptr<SingleFileDownloader> m_downloader;
};
