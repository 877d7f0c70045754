#include "controller/command/cards/GetCardsCommands.h"

#include "model/model/RoomsModel.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "platform/IClock.h"

bool GetChangedSpaceCardsCommand::isStale() const
{
    return BaseGetCardsCommand::isStale() || loadCardsVO().room != selectedRoom();
}

void GetChangedSpaceCardsCommand::beforeMerge()
{
    // The space that is being left is still the current one: its cards have now been seen.
    loadCardsVO().room->refreshBadgeValue(true, true);
}

void GetCardsListCommand::execute()
{
    if (cardsListViewVO()->needUpdate)
        BaseGetCardsCommand::execute();
    else
        onComplete(cardsListViewVO());
}

void GetCardsListCommand::updateLoadVO(LoadWallCardsVo &load)
{
    load.loadGroups = 1;
    load.hardRefresh = true;
}

bool GetCardsListCommand::preComplete(const kit::Result &result)
{
    // A link or a push may have led here before the rooms list was ever loaded.
    if (loadCardsVO().loadRoom)
        later(500ms, [] { RoomsModel::instance().roomListViewVO()->refreshRooms(); });
    return BaseGetCardsCommand::preComplete(result);
}
