/*
 * Merges the parts of a wall's reply into objects that the application already holds, so that
 * whoever refers to them sees the new data. syncRoom works on the shared rooms and wall models;
 * the other methods change only the room or space they are given. updateHistory belongs after
 * syncCards, because it judges by the merged card count and by the flag that a hard refresh sets.
 */
#include "controller/utils/parse/WallParseUtils.h"

#include "controller/utils/CollectionUtil.h"
#include "controller/utils/parse/CardsParseUtils.h"
#include "model/consts/AppConst.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"

using kit::TransformerUtil;

std::shared_ptr<RoomVO> WallParseUtils::syncRoom(const QJsonValue &rows)
{
    // Indexing something that is not an array, or an empty one, gives undefined, so this one test
    // covers both.
    const auto fresh = rows[0].isObject() ? TransformerUtil::create<RoomVO>(rows[0]) : nullptr;
    if (!fresh)
        return nullptr;

    RoomListViewVO &rooms = *RoomsModel::instance().roomListViewVO();
    const auto selected = rooms.selectedRoom();
    const bool isSelected = selected && selected->courseId() == fresh->courseId();
    auto room = CollectionUtil::getObjectById(rooms.roomsCollection(), fresh->courseId(), &RoomVO::courseId);
    if (!room) {
        // A selected room that the list lacks is added as the same object, so the list and the
        // selection do not drift apart.
        room = isSelected ? selected : fresh;
        rooms.roomsCollection().append(room);
    }
    if (room != fresh)
        room->copyProperties(*fresh);
    if (isSelected)
        return selected;

    rooms.setSelectedRoom(room);
    if (CardsListViewVO &wall = *WallModel::instance().cardsListViewVO(); wall.isActive())
        wall.previousRoom = room;
    return room;
}

void WallParseUtils::syncGroups(RoomVO &room, const QJsonValue &rows)
{
    if (!rows.isArray())
        return;
    CollectionUtil::syncCollections(room.groups(), TransformerUtil::createArray<WallGroupVO>(rows),
                                    &WallGroupVO::groupId);
    // Comes after the merge so that groups it has just added are covered too.
    room.updateGroupsOwner();
}

void WallParseUtils::updateCurrentGroup(RoomVO &room, double groupId)
{
    if (room.currentGroup()->groupId() == groupId)
        return;

    auto space = CollectionUtil::getObjectById(room.groups(), groupId, &WallGroupVO::groupId);
    if (!space) {
        // Id 0 means the general group, which the room already owns, so that object is listed
        // instead of a new one.
        space = groupId == 0 ? room.generalGroup()
                             : std::make_shared<WallGroupVO>(groupId, QString(), kit::shared(&room));
        room.groups().append(space);
    }
    room.setCurrentGroup(space);
}

void WallParseUtils::syncCards(WallGroupVO &space, const QJsonValue &rows, const LoadWallCardsVo &load)
{
    auto cards = TransformerUtil::createArray<WallMessageVO>(rows);
    if (load.hardRefresh) {
        // Counts the reply's rows before invite cards are dropped below. One row short of a page
        // marks the history as complete; a full page leaves it open.
        space.setIsFullHistoryLoaded(std::ssize(cards) < AppConst::WALL_PAGE_CARD_COUNT);
        space.wallMessages().clear();
    }

    // A row without any id would pass for the invite card.
    std::erase_if(cards, std::mem_fn(&WallMessageVO::isInviteCard));
    kit::ObservableList<WallMessageVO> &held = space.wallMessages();
    if (load.pageNumber == LoadWallCardsVo::OLDER_PAGE) {
        // The invite card stays on top.
        const int top = !held.isEmpty() && held.at(0)->isInviteCard() ? 1 : 0;
        CollectionUtil::insertOlder(held, cards, &WallMessageVO::identity, top);
    } else {
        CardsParseUtils::syncMessagesCollections(held, cards);
    }
}

void WallParseUtils::updateHistory(WallGroupVO &space, int loadedPage)
{
    // Once complete, the history stays so here; only a hard refresh in syncCards can reopen it.
    if (space.isFullHistoryLoaded())
        return;
    const bool fillsAPage = space.wallMessages().count() >= AppConst::WALL_PAGE_CARD_COUNT;
    space.setPageNumber(fillsAPage ? 1 : 0);
    // After an older page, a list of at least one page counts as complete. After any other load it
    // is the reverse: a shorter list means that the server had no more to give.
    space.setIsFullHistoryLoaded(loadedPage == LoadWallCardsVo::OLDER_PAGE ? fillsAPage : !fillsAPage);
}
