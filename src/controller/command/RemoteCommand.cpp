#include "controller/command/RemoteCommand.h"

#include "controller/command/interfaces/ISilentControlObject.h"
#include "model/model/RoomsModel.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"

bool RemoteCommand::isSilent() const
{
    const auto control = data().object<ISilentControlObject>();
    return control && control->isSilent();
}

void RemoteCommand::failAsGone(RoomVO &room, const CardIdentity &card)
{
    CardsListViewVO::takeGoneCard(room, card);
    fail(localeText("Command.deleteCard"));
}

void RemoteCommand::failAsGone(const RoomVO &room)
{
    RoomsModel::instance().roomListViewVO()->takeGoneRoom(room);
    fail(localeText("Command.roomDeleted"));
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
