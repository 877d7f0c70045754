/*
 * Makes the states of the rooms screens with the singleton, and passes the question of the
 * selected room on to the room list's state, keeping no copy here.
 */
#include "model/model/RoomsModel.h"

#include "model/vo/viewVO/rooms/EditRoomViewVO.h"
#include "model/vo/viewVO/rooms/JoinRoomViewVO.h"
#include "model/vo/viewVO/rooms/ProfileViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"

RoomsModel::RoomsModel()
    : m_roomListViewVO(std::make_shared<RoomListViewVO>())
    , m_editRoomViewVO(std::make_shared<EditRoomViewVO>())
    , m_joinRoomViewVO(std::make_shared<JoinRoomViewVO>())
    , m_profileViewVO(std::make_shared<ProfileViewVO>())
{}

std::shared_ptr<RoomVO> RoomsModel::selectedRoom()
{
    return instance().roomListViewVO()->selectedRoom();
}

#include "moc_RoomsModel.cpp"
