/*
 * Takes the wall's selected member, asks the service for the private space with them, and merges
 * the returned spaces and cards into the room. The room and the destination are noted before the
 * request, so that the reply enters the new space only if the user is still there.
 */
#include "controller/command/space/AddOneToOneSpaceCommand.h"

#include "controller/utils/CollectionUtil.h"
#include "controller/utils/parse/WallParseUtils.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"

void AddOneToOneSpaceCommand::execute()
{
    RemoteCommand::execute();

    m_wall = data().object<CardsListViewVO>();
    m_room = selectedRoom();
    // Taking the member also clears the selection, even when the check below ends the command.
    const auto member = std::exchange(m_wall->selectedUser, nullptr);
    if (!m_room || !member)
        return onFault();

    m_destination = m_wall->chooseDestination();
    service().createOneToOneSpace(
        m_room->courseKey(), member->clientUniqueKey(),
        handler([this](const kit::RestResultEvent &reply) { onResultHandler(reply.result); }),
        failWith("Command.fail.serverError"));
}

void AddOneToOneSpaceCommand::onResultHandler(const QJsonValue &reply)
{
    // The reply must list the space that it names: with a groupID of 7, some row needs the Id 7.
    // This is tested before anything is merged, because the space found by that id is dereferenced
    // below.
    const double groupId = kit::toNumber(reply["groupID"]);
    const auto isThatSpace = [groupId](const QJsonValue &row) { return kit::toNumber(row["Id"]) == groupId; };
    if (const QJsonArray spaces = reply["Spaces"].toArray();
        std::none_of(spaces.begin(), spaces.end(), isThatSpace))
        return fail(localeText("Command.fail.connectionIssue"));

    // Spaces go first, since the cards are synced into the group object looked up afterwards.
    WallParseUtils::syncGroups(*m_room, reply["Spaces"]);
    const auto space = CollectionUtil::getObjectById(m_room->groups(), groupId, &WallGroupVO::groupId);
    WallParseUtils::syncCards(*space, reply["Cards"], {});
    space->setIsFullHistoryLoaded(false);
    WallParseUtils::updateHistory(*space, LoadWallCardsVo::NEWEST_PAGE);
    space->refreshBadgeCountDelay();
    m_room->refreshBadgeValue(false, false);

    // The user may have gone on to another room or space while the reply was under way.
    if (m_room == selectedRoom() && m_destination == m_wall->destination()) {
        m_room->setCurrentGroup(space);
        emit space->wallMessages().hardRefresh();
    }
    onComplete(m_wall);
}
