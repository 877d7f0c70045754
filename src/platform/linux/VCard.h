#pragma once

#include <QJsonObject>
#include <QList>

namespace platform {

// The contacts in a vCard file of version 2.1, 3 or 4, as records of IAddressBook without their ids.
// A card that is cut short, or that has neither a name nor an address, is passed over.
QList<QJsonObject> parseVCards(QByteArray content);

} // namespace platform
