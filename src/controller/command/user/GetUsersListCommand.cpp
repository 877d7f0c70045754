#include "controller/command/user/GetUsersListCommand.h"

#include "controller/utils/parse/RoomParseUtils.h"

void GetUsersListCommand::execute()
{
    RemoteCommand::execute();

    const auto room = selectedRoom();
    if (!room)
        return onFault();

    const auto onFailure = failWith("Command.fail.connectionIssue");
    const auto onResult = handler([this, room, onFailure](const kit::RestResultEvent &reply) {
        if (!reply.result.isArray())
            return onFailure();
        RoomParseUtils::synchronizationUsers(reply.result, *room);
        onComplete(data());
    });
    service().getUsers(room->courseKey(), room->currentGroup()->groupId(), onResult, onFailure);
}
