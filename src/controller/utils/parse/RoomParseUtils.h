#pragma once

#include "controller/utils/CollectionUtil.h"
#include "model/vo/room/RoomVO.h"

// The merge of the rooms list.
class RoomParseUtils
{
public:
    RoomParseUtils() = delete;

    static void synchronizationRooms(const kit::Items<RoomVO> &fresh, kit::ObservableList<RoomVO> &held)
    {
        CollectionUtil::syncCollections(held, fresh, &RoomVO::courseId);
    }
};
