#include "model/vo/viewVO/rooms/JoinRoomViewVO.h"

#include "model/consts/enums/AppViewType.h"

JoinRoomViewVO::JoinRoomViewVO()
    : BaseViewStateVO(AppViewType::JOIN_ROOM_VIEW, "JoinRoomView")
{}

#include "moc_JoinRoomViewVO.cpp"
