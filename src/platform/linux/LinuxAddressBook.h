#pragma once

#include "platform/IAddressBook.h"
#include "platform/Timer.h"

#include <QFileInfoList>
#include <QJsonObject>

namespace platform {

// The vCard files of the contacts folder, by name. A batch is a number of files.
class LinuxAddressBook : public IAddressBook
{
public:
    void checkContacts(int batchSize) override;

private:
    void readBatch(int batchSize);
    void deliver();

    QFileInfoList m_unread;
    QList<QJsonObject> m_records;
    Timer m_nextBatch;
};

} // namespace platform
