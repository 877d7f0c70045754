/*
 * Asks the service to join by code, writes the returned key into the data object and completes
 * with it. The rooms list reloads silently shortly afterwards.
 */
#include "controller/command/room/JoinRoomCommand.h"

#include "controller/utils/mixpanel/MixpanelUtil.h"
#include "model/model/RoomsModel.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "platform/IClock.h"

void JoinRoomCommand::execute()
{
    RemoteCommand::execute();

    const auto state = data().object<IJoinRoomObject>();
    const auto onFault = failWith("Command.wrongCodeAlert");
    const auto onResult = handler([this, state, onFault](const kit::RestResultEvent &reply) {
        // An empty key or "-1" ends the same way as a failed call, with the data object left
        // unchanged.
        const QString roomKey = kit::toText(reply.result);
        if (roomKey.isEmpty() || roomKey == "-1")
            return onFault();

        state->setRoomKey(roomKey);
        onComplete(data());
        MixpanelUtil::trackJoinGroup();
        later(50ms, [] { RoomsModel::instance().roomListViewVO()->reloadRoomsSilent(); });
    });
    service().joinRoom(state->joinRoomCode(), onResult, onFault);
}
