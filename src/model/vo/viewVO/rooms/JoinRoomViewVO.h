#pragma once

#include "model/vo/viewVO/ScreenRequest.h"
#include "model/vo/viewVO/rooms/BaseEditingRoomViewVO.h"

// Joining a room by its code.
class JoinRoomViewVO : public BaseEditingRoomViewVO, public IJoinRoomObject
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_FIELD(QString, joinRoomCode, setJoinRoomCode)
    KIT_FIELD(QString, roomKey, setRoomKey) // of the joined room, as the service answered it

public:
    JoinRoomViewVO();

    // Joins, loads the room and opens its wall, unless the user has left this screen by then. Ignored while a
    // join is under way.
    Q_INVOKABLE void joinRoom();

    void onInactive() override;
    void clearViewState() override;

    kit::EventPtr joinSuccessEvent;

protected:
    void clearPersistData() override;

private:
    ScreenRequest m_joining;
};
