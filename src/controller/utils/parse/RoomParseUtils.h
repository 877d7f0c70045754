/*
 * Merges rooms by course id and a room's members by user id, changing the held collections
 * directly.
 */
#pragma once

#include "controller/utils/CollectionUtil.h"
#include "model/vo/room/RoomVO.h"

// The merges of the rooms list, and of a room's members.
class RoomParseUtils
{
public:
    RoomParseUtils() = delete;

    // The fresh rooms come first here, while syncCollections takes the held ones first.
    static void synchronizationRooms(const kit::Items<RoomVO> &fresh, kit::ObservableList<RoomVO> &held)
    {
        CollectionUtil::syncCollections(held, fresh, &RoomVO::courseId);
    }

    static void synchronizationUsers(const QJsonValue &rows, RoomVO &room)
    {
        auto &held = room.usersCollection();
        CollectionUtil::syncCollections(held,
                                        CollectionUtil::getVOCollection(rows, held, &UserVO::id, "ClientId"));
        // Has to follow the merge, so that the filtered collection is brought in line with the new
        // members.
        room.validateFilteredCollection();
    }
};
