/*
 * Answers picture requests by address and size, joining equal requests into one list of waiters. A
 * request missing from memory is decoded from its indexed file, or else its address is queued for
 * download, once for all sizes. Decoding runs on a thread pool, while results return through the
 * event loop, so the tables are touched on this object's thread alone. Each result ends in
 * deliver(), which fills the memory cache and calls the waiters; the first decoded size of a
 * download also decides whether its bytes go to the writer and then the index.
 */
#include "kit/contentCache/MobileContentCache.h"

#include "kit/contentCache/PictureDecoding.h"
#include "platform/HttpLoader.h"
#include "platform/UncaughtErrors.h"

namespace kit {

namespace {
constexpr int MAX_DECODERS = 4; // each may hold a whole photograph for a moment
}

// Every picture in memory costs at least the budget divided by maxCacheEntries. With the defaults
// that is 100663296 / 1000 = 100663 bytes, so even tiny pictures number at most 1000.
MobileContentCache::MobileContentCache(int maxActiveRequests, int maxCacheEntries, double oldContentThreshold)
    : m_maxActiveRequests(maxActiveRequests)
    , m_leastCost(MAX_MEMORY_BYTES / maxCacheEntries)
{
    m_decoders.setMaxThreadCount(std::min(MAX_DECODERS, QThread::idealThreadCount()));
    setOldContentThreshold(oldContentThreshold);
}

MobileContentCache::~MobileContentCache()
{
    // The writer is destroyed after this body and still reports a finished file, which emits
    // contentSaved. Disconnecting first keeps listeners from being called by a half-destroyed
    // object.
    disconnect();
    m_decoders.clear();
    m_decoders.waitForDone();
}

void MobileContentCache::setOldContentThreshold(double threshold)
{
    m_oldContentThreshold = threshold;
    m_index.expire(threshold);
}

void MobileContentCache::load(const QString &address, QSize wanted, QObject *context, Handler handler)
{
    // Negative sides become 0, so that QSize(), which is -1 by -1, and an explicit 0 by 0 share
    // one key.
    const Key key{address, wanted.expandedTo({0, 0})};
    if (const QImage *held = m_memory.object(key)) {
        // Even a picture at hand is delivered through the event loop, so a caller never sees its
        // handler run inside load().
        platform::callLater(0ms, context, std::bind_front(std::move(handler), *held));
        return;
    }

    // This must be asked before the next line, whose operator[] creates the entry.
    const bool isUnderWay = m_waiters.contains(key);
    m_waiters[key].append({context, std::move(handler)});
    if (isUnderWay)
        return;

    if (const QString path = m_index.use(address); !path.isEmpty())
        loadFromFile(key, path);
    else
        loadFromAddress(key);
}

void MobileContentCache::loadFromFile(const Key &key, const QString &path)
{
    // The waiters stay registered when the file fails, so the download that follows serves them
    // under the same key.
    decodeInBackground(std::bind_front(decodePictureFile, path, key.second),
                       [this, key](const QImage &picture) {
                           if (!picture.isNull())
                               return deliver(key, picture);
                           // The file is gone or damaged.
                           m_index.remove(key.first);
                           loadFromAddress(key);
                       });
}

void MobileContentCache::loadFromAddress(const Key &key)
{
    const auto &[address, size] = key;
    // This check comes before operator[] creates the entry, so an address is queued once however
    // many sizes are wanted.
    if (!m_downloads.contains(address))
        m_queue << address;

    Download &download = m_downloads[address];
    // The bytes stay here while the file is being written, so another size asked for in that time
    // needs no second download.
    if (download.bytes)
        return decodeDownload(key, *download.bytes);
    download.sizes << size;
    startDownloads();
}

void MobileContentCache::startDownloads()
{
    while (m_activeRequests < m_maxActiveRequests && !m_queue.isEmpty()) {
        const QString address = m_queue.takeFirst();
        // A dropped address takes no slot, so the loop goes on to the next one. The check happens
        // only here; a download that has started runs to its end.
        if (dropIfUnwanted(address))
            continue;
        ++m_activeRequests;
        platform::HttpLoader::fetch({.url = QUrl(address), .isRepeatable = true}, this,
                                    std::bind_front(&MobileContentCache::finishDownload, this, address));
    }
}

// A row that has scrolled out of sight no longer needs its picture.
bool MobileContentCache::dropIfUnwanted(const QString &address)
{
    // One living context at any size is enough to keep the download.
    const auto isWanted = [&](QSize size) {
        return std::ranges::any_of(m_waiters[{address, size}], &Waiter::context);
    };
    if (std::ranges::any_of(m_downloads[address].sizes, isWanted))
        return false;
    for (const QSize size : m_downloads.take(address).sizes)
        m_waiters.remove({address, size});
    return true;
}

void MobileContentCache::finishDownload(const QString &address, const platform::HttpResponse &response)
{
    --m_activeRequests;
    if (response.isSuccess()) {
        Download &download = m_downloads[address];
        download.bytes = response.body;
        // The decoders answer later through the event loop, so nothing changes this list of sizes
        // during the loop.
        for (const QSize size : download.sizes)
            decodeDownload({address, size}, response.body);
    } else {
        // The download is taken out before its waiters hear of the failure, so a handler that asks
        // again starts a new one.
        for (const QSize size : m_downloads.take(address).sizes)
            deliver({address, size}, {});
    }
    startDownloads();
}

void MobileContentCache::decodeDownload(const Key &key, const QByteArray &bytes)
{
    decodeInBackground(std::bind_front(decodePicture, bytes, key.second), [this, key](const QImage &picture) {
        store(key.first, !picture.isNull());
        deliver(key, picture);
    });
}

// The first size to be decoded settles what becomes of a download.
void MobileContentCache::store(const QString &address, bool isPicture)
{
    const auto download = m_downloads.find(address);
    // Later sizes of the same download stop here, because the first has already erased the entry
    // or begun storing it. An entry without bytes belongs to a newer download and is left alone.
    if (download == m_downloads.end() || !download->bytes || download->isBeingStored)
        return;
    if (!isPicture || !address.startsWith("http")) {
        m_downloads.erase(download);
        return;
    }

    download->isBeingStored = true;
    m_writer.write(*download->bytes, [this, address](const QString &fileName) {
        // From here on the index answers for the address. If the write failed there is no entry,
        // and a later request that memory cannot serve downloads again.
        m_downloads.remove(address);
        if (fileName.isEmpty())
            return;
        m_index.insert(address, fileName);
        emit contentSaved();
    });
}

void MobileContentCache::decodeInBackground(std::function<QImage()> decode, Handler done)
{
    m_decoders.start([this, decode = std::move(decode), done = std::move(done)] {
        // decode() runs in the capture, on the pool's thread; done() runs on this object's thread.
        QMetaObject::invokeMethod(this, [done, picture = decode()] { done(picture); });
    });
}

void MobileContentCache::deliver(const Key &key, const QImage &picture)
{
    // The cache owns the new QImage and may delete it at once if it exceeds the whole budget, so
    // the waiters get `picture` instead of the cached object.
    if (!picture.isNull())
        m_memory.insert(key, new QImage(picture), std::max(picture.sizeInBytes(), m_leastCost));
    // Taking the list first lets a handler request the same key again without joining a list that
    // is already being served.
    for (const Waiter &waiter : m_waiters.take(key)) {
        if (waiter.context)
            platform::UncaughtErrors::guard([&] { waiter.handler(picture); });
    }
}

} // namespace kit

#include "moc_MobileContentCache.cpp"
