/*
 * Toggles a member's place in the current space: the status held at the time of the call picks the
 * request, and both requests share their handlers. The member object itself is not changed here.
 */
#include "controller/command/user/ChangeUserSpaceStatusCommand.h"

#include "model/consts/enums/UserSpaceStatus.h"
#include "model/vo/room/RoomVO.h"

void ChangeUserSpaceStatusCommand::execute()
{
    RemoteCommand::execute();

    const auto member = data().object<UserVO>();
    const auto room = selectedRoom();
    if (!member || !room)
        return onFault();

    const double spaceId = room->currentGroup()->groupId();
    const auto onResult = handler([this] { onComplete(); });
    const auto onFailure = failWithOrGone("Command.fail.serverError", room);
    // Any status other than IN_SPACE leads to a join.
    if (member->status() == UserSpaceStatus::IN_SPACE)
        service().unJoinUserFromSpace(room->courseKey(), spaceId, member->id(), onResult, onFailure);
    else
        service().joinUserToSpace(room->courseKey(), spaceId, member->id(), onResult, onFailure);
}
