#pragma once

#include "kit/Singleton.h"
#include "kit/reflections/Field.h"

class EditRoomViewVO;
class JoinRoomViewVO;
class ProfileViewVO;
class RoomListViewVO;
class RoomVO;

// The states of the rooms screens.
class RoomsModel : public QObject
{
    Q_OBJECT
    KIT_QML_SINGLETON(RoomsModel)
    KIT_CONSTANT_OBJECT(RoomListViewVO, roomListViewVO)
    KIT_CONSTANT_OBJECT(EditRoomViewVO, editRoomViewVO)
    KIT_CONSTANT_OBJECT(JoinRoomViewVO, joinRoomViewVO)
    KIT_CONSTANT_OBJECT(ProfileViewVO, profileViewVO)

public:
    // The room whose wall is open, or null.
    static std::shared_ptr<RoomVO> selectedRoom();

private:
    RoomsModel();
};
