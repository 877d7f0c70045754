#pragma once

#include "platform/Context.h"

#include <QJsonArray>
#include <QObject>

namespace platform {

// The phone's contacts.
class IAddressBook : public QObject, public Service<IAddressBook>
{
    Q_OBJECT

public:
    // Gathers the contacts, `batchSize` at a time so that the screen stays responsive.
    virtual void checkContacts(int batchSize) = 0;

signals:
    // The whole book. A record has "contactId", "compositename" and "emails", and may have "email", the
    // preferred address, and "photoUrl".
    void contactsUpdated(const QJsonArray &records);
};

} // namespace platform
