#pragma once

#include "platform/HttpLoader.h"

// Streams one file into the documents folder, where it appears whole or not at all.
class SingleFileDownloader : public QObject
{
    Q_OBJECT

public:
    // Completes at once when the file is there already. Does nothing while another download runs.
    void load(const QString &remotePath, const QString &localName);

signals:
    // 0 for as long as the length is unknown.
    void progressLoadItem(double percent);
    // Whoever gets one of these two may destroy the downloader.
    void completeLoadItem(const QString &path);
    void loadingError();

private:
    std::unique_ptr<platform::HttpLoader> m_loader;
};
