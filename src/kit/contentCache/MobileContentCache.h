#pragma once

#include "kit/Singleton.h"
#include "kit/contentCache/ContentIndex.h"
#include "kit/contentCache/ContentWriter.h"

#include <QCache>
#include <QImage>
#include <QPointer>

namespace platform {
struct HttpResponse;
}

namespace kit {

// Loads the screens' pictures: from memory, else from the cache folder, else from their address.
class MobileContentCache : public QObject
{
    Q_OBJECT
    KIT_SINGLETON(MobileContentCache)

public:
    // The picture is null when it could not be loaded. A later request tries again.
    using Handler = std::function<void(const QImage &picture)>;

    static constexpr qsizetype MAX_MEMORY_BYTES = 96 << 20;

    explicit MobileContentCache(int maxActiveRequests = 50, int maxCacheEntries = 1000,
                                double oldContentThreshold = 2592000000);
    ~MobileContentCache() override;

    // The picture comes upright, and no larger than it must be to cover `wanted`; an empty size asks for all
    // of it. `handler` runs once, from the event loop, unless `context` is destroyed first. Only an address
    // that begins with "http" is kept on disk.
    void load(const QString &address, QSize wanted, QObject *context, Handler handler);

    // How many milliseconds a file is kept after its last use. Setting it deletes the older ones.
    double oldContentThreshold() const { return m_oldContentThreshold; }
    void setOldContentThreshold(double threshold);

signals:
    void contentSaved();

private:
    using Key = std::pair<QString, QSize>;

    struct Waiter
    {
        QPointer<QObject> context;
        Handler handler;
    };

    // Lasts from the first request for an address until its picture is stored or has failed.
    struct Download
    {
        QList<QSize> sizes;              // wanted while it runs
        std::optional<QByteArray> bytes; // once they are here
        bool isBeingStored = false;
    };

    void loadFromFile(const Key &key, const QString &path);
    void loadFromAddress(const Key &key);
    void startDownloads();
    bool dropIfUnwanted(const QString &address);
    void finishDownload(const QString &address, const platform::HttpResponse &response);
    void decodeDownload(const Key &key, const QByteArray &bytes);
    void store(const QString &address, bool isPicture);
    void decodeInBackground(std::function<QImage()> decode, Handler done);
    void deliver(const Key &key, const QImage &picture);

    const int m_maxActiveRequests;
    const qsizetype m_leastCost; // of a picture in memory, which bounds their number as well as their bytes
    double m_oldContentThreshold = 0;

    QCache<Key, QImage> m_memory{MAX_MEMORY_BYTES};
    QHash<Key, QList<Waiter>> m_waiters;
    QHash<QString, Download> m_downloads;
    QStringList m_queue;
    int m_activeRequests = 0;

    ContentIndex m_index;
    ContentWriter m_writer{m_index.folder()};
    QThreadPool m_decoders;
};

} // namespace kit
