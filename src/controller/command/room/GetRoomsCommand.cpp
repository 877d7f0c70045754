/*
 * Loads the rooms and merges them into the list that the state already holds, then brings the
 * badge counts up to date before it completes. On a fault the held rooms stay as they were and
 * finishLoadRooms is not called.
 */
#include "controller/command/room/GetRoomsCommand.h"

#include "controller/utils/parse/RoomParseUtils.h"
#include "model/model/RoomsModel.h"
#include "model/model/UnansweredWrites.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"

bool GetRoomsCommand::isSilent() const
{
    // A load that reports the user's return is silent whatever the base would say.
    return data().object<IGetRoomsObject>()->needLogin() || RemoteCommand::isSilent();
}

void GetRoomsCommand::execute()
{
    RemoteCommand::execute();

    const auto list = data().object<IGetRoomsObject>();
    list->startLoadRooms();
    const auto writer = UnansweredWrites::placeOf(RoomListViewVO::PLACE);

    const auto onResult = handler([this, list, writer](const kit::RestResultEvent &reply) {
        auto &rooms = list->roomsCollection();
        const auto fresh =
            CollectionUtil::getVOCollection(reply.result, rooms, &RoomVO::courseId, "CourseId");
        // The place is the one that EditOrCreateRoomCommand writes under, so an ordinary load also
        // settles new rooms whose replies were lost.
        UnansweredWrites::instance().settle(writer, fresh);
        RoomParseUtils::synchronizationRooms(fresh, rooms);
        // The open room's total stays the sum of the spaces that its wall shows, so that the spaces button
        // counts what the other spaces hold.
        if (const auto open = RoomsModel::selectedRoom())
            open->refreshBadgeValue(false, false);
        list->finishLoadRooms();
        RoomsModel::instance().roomListViewVO()->syncBadgeValue();
        onComplete();
    });
    const auto onFault = handler([this] {
        fail(localeText("Command.fail.serverConnectionIssue"),
             QStringList{"LoadRoomsCommand onGetMobileRoomsFault"});
    });

    // Read after startLoadRooms has run, which must therefore leave the flag alone, or the return
    // would go unreported.
    if (list->needLogin())
        service().getRoomsLogin(onResult, onFault);
    else
        service().getRooms(onResult, onFault);
}
