/*
 * Ties the spinner to the life of a server command: execute() raises the hold, and preComplete()
 * or preFault() lowers it. It also sorts faults: one that says the target is gone removes the card
 * or room locally and moves the user off its screen, while others go to failFor().
 */
#include "controller/command/RemoteCommand.h"

#include "controller/command/interfaces/ISilentControlObject.h"
#include "controller/utils/StringUtils.h"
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

// Data of another type, or none, counts as not silent, so the spinner shows.
bool RemoteCommand::isSilent() const
{
    const auto control = data().object<ISilentControlObject>();
    return control && control->isSilent();
}

namespace {

// Keeps what the user wrote for what went on the clipboard, wherever the user is by now; answers the key of
// the text that tells of it.
QString keepUnsent(const QString &key, const QString &unsent)
{
    // Blank text leaves the clipboard as it was. Otherwise "Command.deleteCard", for example,
    // becomes "Command.deleteCard.textCopied", so both keys must exist in the locale table.
    if (StringUtils::isBlank(unsent))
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
    // Compared by identity, since a reload may have replaced the object. The selection is cleared
    // whichever screen is shown, but only the details screen has to give way to the wall.
    if (const auto selected = wall.selectedWallMessage(); selected && selected->identity() == card) {
        wall.setSelectedWallMessage(nullptr);
        if (walls.cardsDetailViewVO()->isActive())
            kit::Commands::run(wall.navigationEvent());
    }
    fail(localeText(keepUnsent("Command.deleteCard", unsent)));
}

void RemoteCommand::failAsGone(const RoomVO &room, const QString &unsent)
{
    RoomListViewVO &rooms = *RoomsModel::instance().roomListViewVO();
    rooms.takeGoneRoom(room);
    const WallModel &walls = WallModel::instance();
    const auto selected = selectedRoom();
    // A user who is in another room, or on neither of these two screens, is not moved.
    if (selected && selected->courseId() == room.courseId()
        && (walls.cardsListViewVO()->isActive() || walls.cardsDetailViewVO()->isActive()))
        kit::Commands::run(rooms.navigationEvent());
    fail(localeText(keepUnsent("Command.roomDeleted", unsent)));
}

void RemoteCommand::failForOrGone(const kit::RestFault &fault, const QString &key, RoomVO *room,
                                  const std::optional<CardIdentity> &card)
{
    // Without a room there is nothing to take away, so even a gone fault ends with the ordinary
    // text, whether or not a card was given.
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
    // A plain lower() here would let the spinner go before the next screen has come up.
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
