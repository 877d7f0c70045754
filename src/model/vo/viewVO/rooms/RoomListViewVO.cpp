#include "model/vo/viewVO/rooms/RoomListViewVO.h"

#include "model/consts/enums/AppViewType.h"

RoomListViewVO::RoomListViewVO()
    : BaseViewStateVO(AppViewType::ROOMS_VIEW, "RoomsView")
{}

#include "moc_RoomListViewVO.cpp"
