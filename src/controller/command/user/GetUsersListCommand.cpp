#include "controller/command/user/GetUsersListCommand.h"

#include "controller/utils/parse/RoomParseUtils.h"

void GetUsersListCommand::execute()
{
    RemoteCommand::execute();

    const auto room = selectedRoom();
    if (!room)
        return onFault();

    const auto onFailure = failWithOrGone("Command.fail.serverError", room);
    const double spaceId = room->currentGroup()->groupId();
    const auto onResult = handler([this, room, spaceId, onFailure](const kit::RestResultEvent &reply) {
        if (!reply.result.isArray())
            return onFailure();
        // The standings are in the space asked about, so they are no longer those to show once the user
        // has gone on to another.
        if (room->currentGroup()->groupId() == spaceId)
            RoomParseUtils::synchronizationUsers(reply.result, *room);
        onComplete(data());
    });
    service().getUsers(room->courseKey(), spaceId, onResult, onFailure);
}
