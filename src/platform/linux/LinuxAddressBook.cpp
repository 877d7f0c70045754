/*
 * Reads the contacts folder a batch of files at a time, returning to the event loop between
 * batches, then sorts the records and emits them in one go.
 */
#include "platform/linux/LinuxAddressBook.h"

#include "platform/Settings.h"
#include "platform/linux/VCard.h"

#include <QDir>

namespace platform {

void LinuxAddressBook::checkContacts(int batchSize)
{
    const QString folder = setting(Setting::ContactsDir);
    // An empty path would make QDir list the working directory. Without a folder the check still
    // ends in contactsUpdated, with no records.
    m_unread =
        folder.isEmpty() ? QFileInfoList() : QDir(folder).entryInfoList({"*.vcf", "*.vcard"}, QDir::Files);
    m_records.clear();
    m_nextBatch.start(0ms, [this, batchSize] { readBatch(batchSize); });
}

void LinuxAddressBook::readBatch(int batchSize)
{
    // The batch size must be at least 1, or no file would ever be taken from the list. A file that
    // does not open is skipped but counts.
    for (int read = 0; read < batchSize && !m_unread.isEmpty(); ++read) {
        if (QFile file(m_unread.takeFirst().filePath()); file.open(QIODevice::ReadOnly))
            m_records << parseVCards(file.readAll());
    }

    if (m_unread.isEmpty())
        deliver();
    else
        m_nextBatch.start(0ms, [this, batchSize] { readBatch(batchSize); });
}

void LinuxAddressBook::deliver()
{
    std::ranges::stable_sort(m_records, {}, [](const QJsonObject &record) {
        return record["compositename"].toString().toCaseFolded();
    });

    QJsonArray records;
    for (QJsonObject &record : std::exchange(m_records, {})) {
        // Ids are positions in the sorted list, from 1, so a contact's id can change when another
        // is added.
        record["contactId"] = records.size() + 1;
        records << record;
    }
    emit contactsUpdated(records);
}

} // namespace platform
