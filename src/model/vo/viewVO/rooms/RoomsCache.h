#pragma once

#include "controller/utils/PersistenceManager.h"
#include "kit/collections/ObservableList.h"

class RoomVO;

// The copy of the rooms list that the next start shows before the service has answered.
class RoomsCache
{
public:
    static inline const QString ROOMS_SHARED_OBJECT_NAME = "roomsManager";
    static inline const QString ROOMS_PROPERTY_IN_SHARED_OBJECT = "rooms";

    // Empty when the store holds no list.
    kit::Items<RoomVO> read();
    void write(const kit::Items<RoomVO> &rooms);
    void clear() { store(QJsonValue()); }

private:
    void store(const QJsonValue &value);

    PersistenceManager m_store{ROOMS_SHARED_OBJECT_NAME};
};
