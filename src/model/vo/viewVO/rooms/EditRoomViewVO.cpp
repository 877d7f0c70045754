#include "model/vo/viewVO/rooms/EditRoomViewVO.h"

#include "model/consts/enums/AppViewType.h"

EditRoomViewVO::EditRoomViewVO()
    : BaseViewStateVO(AppViewType::EDIT_ROOM_VIEW, "EditRoomView")
{}

#include "moc_EditRoomViewVO.cpp"
