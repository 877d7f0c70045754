/*
 * Keeps a table from picture address to file name in memory and mirrors it to storage. The
 * constructor reads the stored table and drops damaged records, and later changes go through
 * saveSoon(), whose zero timer gathers them into one save(). Two stores take part: the local store
 * comes first, and the encrypted one stands in when the local store has no table or cannot be
 * written. Entries and files go together, so removing an entry also deletes its file.
 */
#include "kit/contentCache/ContentIndex.h"

#include "platform/IFileSystem.h"

#include <QJsonDocument>

#include <cmath>

namespace kit {

namespace {

constexpr char STORE[] = "contentCacheSO";
constexpr char NAME[] = "contentCache"; // of the store's property, the encrypted item and the folder

double now()
{
    return platform::IClock::instance().now().toMSecsSinceEpoch();
}

// A damaged index must not lead to a file outside the folder.
bool isInFolder(const QString &fileName)
{
    // An empty name is refused too, because it would stand for the folder itself.
    return !fileName.isEmpty() && !fileName.contains('/');
}

} // namespace

ContentIndex::ContentIndex()
    : m_folder(platform::IFileSystem::instance().cacheDirectory().filePath(NAME))
{
    const QJsonObject stored = read();
    for (auto entry = stored.begin(); entry != stored.end(); ++entry) {
        const QJsonValue record = entry.value();
        const ContentInfo info{record["fileName"].toString(), record["key"].toString(),
                               record["lastTime"].toDouble()};
        // An entry counts only if its record repeats the address it is filed under and has a
        // numeric time. Otherwise its file is deleted as well, since no entry would lead to it any
        // more.
        if (isInFolder(info.fileName) && info.key == entry.key() && record["lastTime"].isDouble())
            m_entries.insert(info.key, info);
        else
            deleteFile(info.fileName);
    }
    saveSoon();
}

ContentIndex::~ContentIndex()
{
    // An active timer means unsaved changes, and it will not fire once this object is gone.
    if (m_saveTimer.isActive())
        save();
}

QString ContentIndex::use(const QString &address)
{
    const auto entry = m_entries.find(address);
    if (entry == m_entries.end())
        return {};
    entry->lastTime = now();
    saveSoon();
    return m_folder.filePath(entry->fileName);
}

void ContentIndex::insert(const QString &address, const QString &fileName)
{
    // Replacing an entry must delete the old file first, or nothing would refer to it. This call
    // also schedules the save, which runs later and so includes the new entry.
    remove(address);
    m_entries.insert(address, {fileName, address, now()});
}

void ContentIndex::remove(const QString &address)
{
    // For an unknown address take() gives an empty file name, which deleteFile() ignores.
    deleteFile(m_entries.take(address).fileName);
    saveSoon();
}

void ContentIndex::expire(double threshold)
{
    if (std::isnan(threshold))
        return;
    const double oldest = now() - threshold;
    // values() is a copy, so remove() may change the table during the loop. With a threshold of
    // 1000 and the time at 5000, a file last used at 3999 goes and one used at 4000 stays.
    for (const ContentInfo &info : m_entries.values()) {
        if (info.lastTime < oldest)
            remove(info.key);
    }
    saveSoon();
}

QJsonObject ContentIndex::read() const
{
    const QJsonObject store = m_localStore.read(STORE).value_or(QJsonObject());
    return store.contains(NAME) ? store[NAME].toObject()
                                : QJsonDocument::fromJson(m_encryptedStore.item(NAME)).object();
}

void ContentIndex::deleteFile(const QString &fileName) const
{
    if (isInFolder(fileName))
        QFile::remove(m_folder.filePath(fileName));
}

void ContentIndex::saveSoon()
{
    if (!m_saveTimer.isActive())
        m_saveTimer.start(0ms, [this] { save(); });
}

void ContentIndex::save()
{
    // In order, since an object takes a key cheaply only at its end.
    QStringList addresses = m_entries.keys();
    addresses.sort();
    QJsonObject index;
    for (const QString &address : addresses) {
        const ContentInfo &info = m_entries[address];
        index.insert(
            address,
            QJsonObject{{"fileName", info.fileName}, {"key", info.key}, {"lastTime", info.lastTime}});
    }

    // One successful read is remembered for the rest of the run. Until then the local store is not
    // written, and the index goes to the encrypted store.
    m_canOpenStore = m_canOpenStore || m_localStore.read(STORE).has_value();
    if (!m_canOpenStore || !m_localStore.write(STORE, {{NAME, index}}))
        m_encryptedStore.setItem(NAME, QJsonDocument(index).toJson(QJsonDocument::Compact));
}

} // namespace kit
