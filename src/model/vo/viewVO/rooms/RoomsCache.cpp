/*
 * Stores the rooms as one JSON array, which each write replaces whole, and rebuilds them from it
 * record by record.
 */
#include "model/vo/viewVO/rooms/RoomsCache.h"

#include "kit/reflections/TransformerUtil.h"
#include "model/vo/room/RoomVO.h"

#include <QJsonArray>

namespace {

// A record's date is ISO text, or milliseconds since 1970; an empty one counts as 0.
QDateTime toDate(const QJsonValue &stored)
{
    // A number has no text, so the parse fails and the value is read as milliseconds: 1000 becomes
    // one second past midnight on 1 January 1970, UTC.
    const QDateTime date = QDateTime::fromString(stored.toString(), Qt::ISODateWithMs);
    return date.isValid() ? date : QDateTime::fromMSecsSinceEpoch(stored.toInteger(), Qt::UTC);
}

} // namespace

kit::Items<RoomVO> RoomsCache::read()
{
    kit::Items<RoomVO> rooms;
    for (const QJsonValue record : m_store.getProperty(ROOMS_PROPERTY_IN_SHARED_OBJECT).toArray()) {
        // A record that yields no room is passed over, and the rest are still read.
        if (auto room = kit::TransformerUtil::create<RoomVO>(record)) {
            room->setCreationDate(toDate(record["creationDate"]));
            room->update();
            rooms.push_back(std::move(room));
        }
    }
    return rooms;
}

void RoomsCache::write(const kit::Items<RoomVO> &rooms)
{
    QJsonArray records;
    for (const auto &room : rooms)
        records << kit::TransformerUtil::toJson(*room);
    store(records);
}

void RoomsCache::store(const QJsonValue &value)
{
    m_store.setProperty(ROOMS_PROPERTY_IN_SHARED_OBJECT, value);
    m_store.save();
}
