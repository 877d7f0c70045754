/*
 * Runs one load of wall cards from the descriptor to the merged wall. execute() fixes a private
 * copy of the descriptor, the destination and the place of unanswered posts; the reply is then
 * checked against these before anything is touched. A good reply is merged from the outside in:
 * room, spaces, current space, cards, then badges and history.
 */
#include "controller/command/cards/BaseGetCardsCommand.h"

#include "controller/utils/logger/Log.h"
#include "controller/utils/parse/WallParseUtils.h"
#include "kit/reflections/TransformerUtil.h"
#include "model/model/RoomsModel.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"

std::shared_ptr<CardsListViewVO> BaseGetCardsCommand::cardsListViewVO() const
{
    return data().object<CardsListViewVO>();
}

void BaseGetCardsCommand::execute()
{
    RemoteCommand::execute();
    Log::debug(m_logName + " executed");

    const auto wall = cardsListViewVO();
    // A copy, so a later load that changes the wall's descriptor cannot alter what this reply is
    // checked against.
    m_load = wall->loadInfo.value_or(LoadWallCardsVo());
    if (!m_load.room && !m_load.loadRoom)
        m_load.room = selectedRoom();
    // With no room to load, the command faults with a null message: "ERROR: null" is logged and no
    // toast appears.
    if (!m_load.room && !m_load.loadRoom)
        return fail();

    // Has to run before hardRefresh is read below, since subclasses set it here. It also comes
    // after the selected room was filled in, so a subclass that turns on loadRoom still keeps that
    // room to fall back on.
    updateLoadVO(m_load);
    // Only a hard refresh leads to another room or space; the other loads follow the wall.
    m_destination = m_load.hardRefresh ? wall->chooseDestination() : wall->destination();
    m_posts = UnansweredWrites::placeOf(CardsListViewVO::placeOf(m_load.courseId, m_load.cardGroupId));

    service().getWallCards(m_load.courseKey, m_load.cardGroupId, m_load.pageNumber, m_load.loadGroups,
                           m_load.loadRoom, handler([this](const kit::RestResultEvent &reply) {
                               // A dropped reply still has to end the command, or its spinner hold
                               // would stay up. The bare onFault() does so without a message.
                               isStale() ? onFault() : onResultHandler(reply.result);
                           }),
                           handler([this](const kit::RestFaultEvent &event) {
                               isStale() ? onFault() : onFaultHandler(event.fault);
                           }));
}

bool BaseGetCardsCommand::isStale() const
{
    if (m_destination != cardsListViewVO()->destination())
        return true;
    // A hard refresh is exempt because it may be on its way to a room or space that is not current
    // yet. For other loads, a reply for space 7 is stale once the room's current space is 9.
    return !m_load.hardRefresh
           && (m_load.room != selectedRoom() || m_load.room->currentGroup()->groupId() != m_load.cardGroupId);
}

void BaseGetCardsCommand::onResultHandler(const QJsonValue &reply)
{
    // Taken for a wall without cards, such a reply would empty the space and mark it as fully loaded.
    if (!reply.isObject())
        return fail(localeText("Command.fail.connectionIssue"));
    // Must stay ahead of the merge: a subclass may still need the space that is being left as the
    // current one.
    beforeMerge();

    if (m_load.room)
        RoomsModel::instance().roomListViewVO()->setSelectedRoom(m_load.room);
    // The room from the reply takes precedence; the load's own room serves when none was asked for
    // or none came of it.
    const auto listed = m_load.loadRoom ? WallParseUtils::syncRoom(reply["Room"]) : nullptr;
    const auto room = listed ? listed : m_load.room;
    if (!room)
        return fail(localeText("Command.fail.connectionIssue"));

    const auto wall = cardsListViewVO();
    wall->needUpdate = false;
    if (m_load.loadGroups)
        WallParseUtils::syncGroups(*room, reply["Spaces"]);
    // Comes before currentGroup() is read, so that the cards go into the space that was requested.
    WallParseUtils::updateCurrentGroup(*room, m_load.cardGroupId);

    WallGroupVO &space = *room->currentGroup();
    WallParseUtils::syncCards(space, reply["Cards"], m_load);
    // Only the newest page can settle posts, and the reply's cards are parsed again for it only if
    // some are waiting at this place.
    if (m_load.pageNumber == LoadWallCardsVo::NEWEST_PAGE && UnansweredWrites::instance().holds(m_posts))
        wall->settlePosts(m_posts, kit::TransformerUtil::createArray<WallMessageVO>(reply["Cards"]));
    room->updateGroupsOwner();
    Log::debug("updateBadge", space.groupId());
    updateBadge(*room);
    WallParseUtils::updateHistory(space, m_load.pageNumber);
    onComplete(wall);
}

void BaseGetCardsCommand::updateBadge(RoomVO &room)
{
    room.currentGroup()->refreshBadgeCountDelay();
    room.refreshBadgeValue(false, false);
}

void BaseGetCardsCommand::onFaultHandler(const kit::RestFault &fault)
{
    if (fault.isGone()) {
        // A room that a link names need not be listed, nor selected yet.
        const auto listed =
            m_load.room ? m_load.room
                        : RoomsModel::instance().roomListViewVO()->roomsCollection().find(
                            [this](const RoomVO &room) { return room.courseKey() == m_load.courseKey; });
        // A room that is not found has nothing to be removed from, so only the text is shown.
        if (listed)
            return failAsGone(*listed);
        return fail(localeText("Command.roomDeleted"));
    }
    // A missing or non-string description reads as empty, which selects the connection text
    // instead.
    const QString description = fault.content["Description"].toString();
    fail(description.isEmpty() ? localeText("Command.fail.connectionIssue") : description);
}
