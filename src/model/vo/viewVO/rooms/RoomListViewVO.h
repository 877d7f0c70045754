#pragma once

#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/BaseViewStateVO.h"

// The user's rooms, and the room whose wall is open.
class RoomListViewVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_OBJECT_FIELD(RoomVO, selectedRoom, setSelectedRoom)
    KIT_LIST_FIELD(RoomVO, roomsCollection)

public:
    RoomListViewVO();

    void setNeedLogin() {}
    void clearNeedLogin() {}
    void resetProperties() {}
    void refreshRooms() {}
    void reloadRoomsSilent() {}

    bool forceRoomsRefreshing = false;

    kit::EventPtr editRoomEvent;
    kit::EventPtr showProfileEvent;
    kit::EventPtr joinRoomEvent;
    kit::EventPtr cardListEvent;
};
