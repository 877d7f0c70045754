/*
 * Passes the text in its data to the service as it stands, and faults when no room is selected.
 */
#include "controller/command/user/InviteUserCommand.h"

#include "model/vo/room/RoomVO.h"

void InviteUserCommand::execute()
{
    RemoteCommand::execute();

    const auto room = selectedRoom();
    if (!room)
        return onFault();
    service().inviteUser(room->courseKey(), data().value<QString>(), handler([this] { onComplete(); }),
                         failWith("Command.fail.serverError"));
}
