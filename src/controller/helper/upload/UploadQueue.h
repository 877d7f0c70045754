#pragma once

#include "model/vo/FileVO.h"
#include "model/vo/UploadingFileVO.h"

#include <deque>

class IContentUploadObject;

// Sends the application's files one at a time, in order of arrival. A log-out drops them all.
class UploadQueue : public QObject
{
    Q_OBJECT
    KIT_QML_SINGLETON(UploadQueue)
    KIT_OBJECT_FIELD(FileVO, currentUploadFile, setCurrentUploadFile) // null while nothing is being sent

public:
    static constexpr qint64 MAX_FILE_SIZE = 110'000'000;

    // Either `ended` or `cancelled` runs, after the item has left the queue and before the next one starts.
    struct Handlers
    {
        std::function<void()> started;
        platform::HttpLoader::Handler ended;
        std::function<void()> cancelled;
    };

    // Takes the record's file, form, address and temporary folders as they are now.
    void add(const IContentUploadObject &owner, const std::shared_ptr<UploadingFileVO> &record,
             Handlers handlers);
    // Cancels those of the owner's uploads that still wait.
    void cancelUploading(const IContentUploadObject &owner);

private:
    struct Item
    {
        const IContentUploadObject *owner;
        std::shared_ptr<UploadingFileVO> record;
        std::shared_ptr<FileVO> entry;
        QString file;
        QUrl uploadUrl;
        platform::UrlVariables sendVars;
        QStringList tempDirectories;
        Handlers handlers;
    };

    UploadQueue();

    void followSession();
    void uploadCheck();
    void startUpload();
    void onUploadProgress(qint64 sent, qint64 total);
    void onUploadEnd(const platform::HttpResponse &response);
    Item takeCurrent();
    static void removeUploadingFile(const Item &item);

    std::deque<Item> m_waiting;
    std::optional<Item> m_current;
    platform::HttpLoader m_loader;
};
