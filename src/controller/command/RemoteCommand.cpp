#include "controller/command/RemoteCommand.h"

#include "controller/command/interfaces/ISilentControlObject.h"
#include "kit/androidClipboard/AndroidClipboard.h"
#include "kit/corecommands/Commands.h"
#include "model/model/ApplicationModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"

bool RemoteCommand::isSilent() const
{
    const auto control = data().object<ISilentControlObject>();
    return control && control->isSilent();
}

namespace {

// Leaves the shown screen for `destination`, keeping what the user wrote there; answers the key of the
// text that tells of it.
QString leaveFor(const kit::StateVO &destination, const QString &key, const QString &unsent)
{
    kit::Commands::run(destination.navigationEvent());
    if (unsent.trimmed().isEmpty())
        return key;
    ApplicationModel::clipboard().putToClipboard(unsent);
    return key + ".textCopied";
}

} // namespace

void RemoteCommand::failAsGone(RoomVO &room, const CardIdentity &card, const QString &unsent)
{
    CardsListViewVO::takeGoneCard(room, card);
    const WallModel &walls = WallModel::instance();
    CardsListViewVO &wall = *walls.cardsListViewVO();
    QString key = "Command.deleteCard";
    if (const auto selected = wall.selectedWallMessage(); selected && selected->identity() == card) {
        wall.setSelectedWallMessage(nullptr);
        if (walls.cardsDetailViewVO()->isActive())
            key = leaveFor(wall, key, unsent);
    }
    fail(localeText(key));
}

void RemoteCommand::failAsGone(const RoomVO &room, const QString &unsent)
{
    RoomListViewVO &rooms = *RoomsModel::instance().roomListViewVO();
    rooms.takeGoneRoom(room);
    const WallModel &walls = WallModel::instance();
    const auto selected = selectedRoom();
    const bool isInside = selected && selected->courseId() == room.courseId()
                          && (walls.cardsListViewVO()->isActive() || walls.cardsDetailViewVO()->isActive());
    fail(localeText(isInside ? leaveFor(rooms, "Command.roomDeleted", unsent) : "Command.roomDeleted"));
}

void RemoteCommand::failForOrGone(const kit::RestFault &fault, const QString &key, RoomVO *room,
                                  const std::optional<CardIdentity> &card)
{
    if (!fault.isGone() || !room)
        failFor(fault, key);
    else if (card)
        failAsGone(*room, *card);
    else
        failAsGone(*room);
}

void RemoteCommand::execute()
{
    if (!isSilent())
        m_busy.raise();
}

bool RemoteCommand::preComplete(const kit::Result &)
{
    if (isCompleteSilent())
        m_busy.lowerOnceShown();
    else
        m_busy.lower();
    return true;
}

bool RemoteCommand::preFault(const kit::Result &)
{
    m_busy.lower();
    return true;
}
