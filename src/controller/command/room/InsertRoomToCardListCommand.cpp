/*
 * Prepares the wall to load the newest page of the room in the command's data, and completes with
 * the wall.
 */
#include "controller/command/room/InsertRoomToCardListCommand.h"

#include "controller/utils/ga/GAUtil.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"

void InsertRoomToCardListCommand::execute()
{
    const auto room = data().object<RoomVO>();
    // The wall comes from the complete event, which must therefore be set and carry it.
    const auto wall = event()->completeEvent->data().object<CardsListViewVO>();

    wall->loadInfo = CardsListViewVO::getLoadWallVO(room, LoadWallCardsVo::NEWEST_PAGE, true);
    GAUtil::visitRoom(room->courseId());
    onComplete(wall);
}
