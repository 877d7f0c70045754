#include "controller/command/room/PrepareRoomsViewCommand.h"

#include "model/model/LoginModel.h"
#include "model/vo/viewVO/login/LoginViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"

void PrepareRoomsViewCommand::execute()
{
    const auto list = data().object<RoomListViewVO>();
    // So that a log-out goes back, even when the run began with the rooms.
    list->setPreviousState(LoginModel::instance().loginViewVO().get());
    list->resetProperties();
    onComplete(list);
}
