/*
 * Clears the state object it is given, then completes with that same object.
 */
#include "controller/command/room/PrepareJoinViewCommand.h"

#include "model/vo/viewVO/rooms/JoinRoomViewVO.h"

void PrepareJoinViewCommand::execute()
{
    const auto state = data().object<JoinRoomViewVO>();
    state->clearViewState();
    onComplete(state);
}
