/*
 * Decides whether the wall's cards must be loaded before it is shown. A pending target forces a
 * load, and so does a post in the current space that is still unanswered; otherwise the command
 * completes at once with the wall as it stands. The wall's earlier plans are saved first, because
 * preFault needs them.
 */
#include "controller/command/cards/PrepareCardsListCommand.h"

#include "controller/command/cards/GetCardsCommands.h"
#include "controller/utils/logger/Log.h"
#include "model/model/RoomsModel.h"
#include "model/model/UnansweredWrites.h"
#include "model/vo/InvokeDataVO.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"

std::shared_ptr<CardsListViewVO> PrepareCardsListCommand::cardsListViewVO() const
{
    return data().object<CardsListViewVO>();
}

void PrepareCardsListCommand::execute()
{
    LogUtil::logToFile("PrepareCardsListCommand executed");
    const auto wall = cardsListViewVO();
    wall->setPreviousState(RoomsModel::instance().roomListViewVO().get());

    m_neededUpdate = wall->needUpdate;
    m_ownLoad = wall->loadInfo;
    // Reading the target also clears it, so one target starts one load and does not come back on
    // the next run.
    if (const auto target = std::exchange(wall->target, nullptr)) {
        wall->needUpdate = true;
        wall->loadInfo = LoadWallCardsVo::getFromInvokeData(*target);
    }

    // A post whose reply never came may have been made: the wall shows whether, before the user says it
    // again.
    if (const auto room = selectedRoom(); room && !wall->needUpdate) {
        const QString place = CardsListViewVO::placeOf(room->courseId(), room->currentGroup()->groupId());
        wall->needUpdate =
            !UnansweredWrites::instance().unanswered(UnansweredWrites::placeOf(place)).isEmpty();
    }

    m_isLoading = wall->needUpdate;
    if (!m_isLoading)
        return onComplete(wall);
    runNested(kit::commandEvent<GetCardsListCommand>(wall, finishEvent(true), finishEvent(false)));
    m_destination = wall->destination();
}

bool PrepareCardsListCommand::preComplete(const kit::Result &)
{
    // A run that loaded nothing has no new cards to show, so it asks for no refresh.
    if (const auto room = selectedRoom(); room && m_isLoading)
        emit room->currentGroup()->wallMessages().hardRefresh();
    return true;
}

bool PrepareCardsListCommand::preFault(const kit::Result &)
{
    // The saved plans go back only while the wall still has the destination noted for this load;
    // otherwise they would overwrite the plans for another one.
    if (const auto wall = cardsListViewVO(); wall->destination() == m_destination) {
        wall->needUpdate = m_neededUpdate;
        wall->loadInfo = m_ownLoad;
    }
    return true;
}
