#pragma once

#include "platform/IEncryptedStore.h"
#include "platform/ILocalStore.h"
#include "platform/Timer.h"

#include <QDir>
#include <QHash>

namespace kit {

struct ContentInfo
{
    QString fileName;
    QString key;         // the picture's address
    double lastTime = 0; // of the last use, in milliseconds since 1970
};

// Which file of the cache folder holds the picture of an address. It outlives the run, and is written once
// for all the changes of one turn of the event loop.
class ContentIndex
{
public:
    ContentIndex();
    ~ContentIndex();
    Q_DISABLE_COPY_MOVE(ContentIndex)

    const QDir &folder() const { return m_folder; }

    // The path of the address's file, which counts as used now; empty when there is no entry.
    QString use(const QString &address);
    void insert(const QString &address, const QString &fileName);
    // Deletes the file too.
    void remove(const QString &address);
    void expire(double threshold);

private:
    QJsonObject read() const;
    void deleteFile(const QString &fileName) const;
    void saveSoon();
    void save();

    // Taken at once, so that they are still there for the last save.
    platform::ILocalStore &m_localStore = platform::ILocalStore::instance();
    platform::IEncryptedStore &m_encryptedStore = platform::IEncryptedStore::instance();
    bool m_canOpenStore = false;
    QDir m_folder;
    QHash<QString, ContentInfo> m_entries;
    platform::Timer m_saveTimer;
};

} // namespace kit
