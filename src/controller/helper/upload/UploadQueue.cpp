/*
 * Takes each file along one path: add() queues it, uploadCheck() moves the front item into
 * m_current when nothing is being sent, startUpload() sends it, and onUploadEnd() cleans up, tells
 * the owner and asks for the next. A filled m_current marks the queue as busy, so it must be
 * emptied before another item can start. Cancelling touches only m_waiting, while the end of the
 * session clears both without calling `ended` or `cancelled`.
 */
#include "controller/helper/upload/UploadQueue.h"

#include "controller/helper/upload/MultipartBody.h"
#include "controller/utils/logger/Log.h"
#include "model/model/ApplicationModel.h"

#include <QDir>
#include <QUuid>

namespace {

// The random id keeps two uploads of the same file apart. A file that does not exist gets the size
// 0.
std::shared_ptr<FileVO> entryOf(const QFileInfo &file)
{
    auto entry = std::make_shared<FileVO>();
    entry->setId(QUuid::createUuid().toString(QUuid::WithoutBraces));
    entry->setName(file.fileName());
    entry->setFileLink(file.fileName());
    entry->setSize(file.size());
    entry->setSizeText(FileVO::formatFileSize(file.size()));
    entry->setIsUploading(true);
    return entry;
}

} // namespace

UploadQueue::UploadQueue()
{
    connect(&m_loader, &platform::HttpLoader::uploadProgress, this, &UploadQueue::onUploadProgress);
    followSession();
}

void UploadQueue::add(const IContentUploadObject &owner, const std::shared_ptr<UploadingFileVO> &record,
                      Handlers handlers)
{
    // The owner is kept only as an address for cancelUploading() to compare; it is not
    // dereferenced.
    m_waiting.push_back({.owner = &owner,
                         .record = record,
                         .entry = entryOf(QFileInfo(record->file())),
                         .file = record->file(),
                         .uploadUrl = QUrl(record->uploadUrl()),
                         .sendVars = record->sendVars(),
                         .tempDirectories = record->tempDirectoriesList(),
                         .handlers = std::move(handlers)});
    uploadCheck();
}

void UploadQueue::cancelUploading(const IContentUploadObject &owner)
{
    std::vector<Item> cancelled;
    // The queue is emptied and refilled in its old order. The handlers run after that, so one that
    // calls add() finds m_waiting complete.
    for (Item &item : std::exchange(m_waiting, {})) {
        if (item.owner == &owner)
            cancelled.push_back(std::move(item));
        else
            m_waiting.push_back(std::move(item));
    }
    for (const Item &item : cancelled) {
        removeUploadingFile(item);
        item.handlers.cancelled();
    }
}

void UploadQueue::followSession()
{
    connect(ApplicationModel::instance().session(), &QObject::destroyed, this, [this] {
        m_loader.close();
        // Joins the waiting items, so that the loop below cleans up after it too.
        if (m_current)
            m_waiting.push_front(takeCurrent());
        for (const Item &item : std::exchange(m_waiting, {}))
            removeUploadingFile(item);
        // The connection ended with the destroyed session, so the next one needs its own.
        followSession();
    });
}

void UploadQueue::uploadCheck()
{
    if (m_current || m_waiting.empty())
        return;
    // Filled before started() runs: an add() from that handler then only queues its file.
    m_current = std::move(m_waiting.front());
    m_waiting.pop_front();
    startUpload();
}

void UploadQueue::startUpload()
{
    m_current->record->setStatus(FileUploadingStatus::UPLOADING);
    setCurrentUploadFile(m_current->entry);
    m_current->handlers.started();

    // An unreadable file ends like any other upload, with an error for a response, so the queue
    // moves on.
    if (const auto request = MultipartBody::post(m_current->uploadUrl, m_current->sendVars, m_current->file))
        m_loader.load(*request, std::bind_front(&UploadQueue::onUploadEnd, this));
    else
        onUploadEnd({.error = "ReadError"});
}

void UploadQueue::onUploadProgress(qint64 sent, qint64 total)
{
    // Without a positive total there is no percentage to tell. 512 of 2048 bytes give 25.
    if (total <= 0)
        return;
    const int percent = qRound(100.0 * sent / total);
    m_current->entry->setProgress(percent);
    m_current->record->setProgress(percent);
}

void UploadQueue::onUploadEnd(const platform::HttpResponse &response)
{
    // Taken out first, so that `ended` may call add(). That call already starts the front item,
    // and the uploadCheck() below then finds m_current filled and returns.
    const Item item = takeCurrent();
    removeUploadingFile(item);
    item.handlers.ended(response);
    uploadCheck();
}

UploadQueue::Item UploadQueue::takeCurrent()
{
    setCurrentUploadFile(nullptr);
    // m_current must hold an item here, as the optional is dereferenced unchecked.
    return *std::exchange(m_current, std::nullopt);
}

// Shared by ended, cancelled and dropped uploads, so FINISHED does not tell whether the file
// arrived.
void UploadQueue::removeUploadingFile(const Item &item)
{
    for (const QString &directory : item.tempDirectories) {
        // To QDir, no name means the working folder.
        if (!directory.isEmpty())
            QDir(directory).removeRecursively();
    }
    LogUtil::logToFile("Clean file reference " + item.entry->name());
    item.entry->setIsUploading(false);
    item.record->setStatus(FileUploadingStatus::FINISHED);
}

#include "moc_UploadQueue.cpp"
