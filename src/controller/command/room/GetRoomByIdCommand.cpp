/*
 * Asks for the room by the state's key and converts the first entry of the reply, matched by
 * course id against the rooms already listed. An entry that gives no room fails the command, so a
 * completed one carries a real room.
 */
#include "controller/command/room/GetRoomByIdCommand.h"

#include "controller/command/interfaces/RoomObjects.h"
#include "controller/utils/CollectionUtil.h"
#include "controller/utils/logger/Log.h"
#include "model/vo/room/RoomVO.h"

void GetRoomByIdCommand::execute()
{
    RemoteCommand::execute();

    const auto state = data().object<IGetRoomByIdObject>();
    const auto onResult = handler([this, state](const kit::RestResultEvent &reply) {
        const auto room = CollectionUtil::convertObjectToVO(reply.result[0], state->roomsCollection(),
                                                            &RoomVO::courseId, "CourseId");
        if (!room)
            return fail();
        LogUtil::logToFile("onGetRoomResult true :: room " + room->courseId());
        onComplete(room);
    });
    service().getRoomById(state->roomKey(), onResult, handler([this] { fail(); }));
}
