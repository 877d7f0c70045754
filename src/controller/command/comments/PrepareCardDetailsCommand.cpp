/*
 * Decides whether the card details can open with what is held or must load first, and runs that
 * load as a nested command. A pending target, or a write that was never answered, forces the load.
 * The nested command's end finishes this one, and preComplete() or preFault() then lowers the busy
 * hold. m_request tells preComplete() whether a load took place.
 */
#include "controller/command/comments/PrepareCardDetailsCommand.h"

#include "controller/command/comments/GetCardCommentsCommands.h"
#include "controller/command/comments/PollCommands.h"
#include "controller/utils/logger/Log.h"
#include "kit/corecommands/SequenceCommand.h"
#include "model/model/UnansweredWrites.h"
#include "model/model/WallModel.h"
#include "model/vo/InvokeDataVO.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"

std::shared_ptr<CardDetailStateVO> PrepareCardDetailsCommand::state() const
{
    return data().object<CardDetailStateVO>();
}

void PrepareCardDetailsCommand::execute()
{
    LogUtil::logToFile("PrepareCardDetailsCommand executed");
    const auto details = state();
    details->keepViewState();
    // Back from the details always leads to the wall, also after an opening from a push.
    details->setPreviousState(WallModel::instance().cardsListViewVO().get());

    // The target is taken out as it is read, so the next opening does not follow the same link
    // again.
    if (const auto target = std::exchange(details->target, nullptr)) {
        details->needUpdate = true;
        // getFromInvokeData() fills an existing request, so an empty one is made when there is
        // none.
        if (!details->loadCommentsInfo)
            details->loadCommentsInfo =
                std::make_shared<LoadWallCommentsVo>(QString(), QString(), 0, 0, 0, 0, 0);
        details->loadCommentsInfo->getFromInvokeData(target.get());
        details->loadCommentsInfo->calculateLastId = false;
    }

    // As on the wall, a comment whose reply never came may have been made.
    const auto room = selectedRoom();
    const auto card = details->selectedMessageVO();
    if (room && card && !details->needUpdate) {
        const QString place = CardDetailStateVO::placeOf(room->courseId(), *card);
        details->needUpdate =
            !UnansweredWrites::instance().unanswered(UnansweredWrites::placeOf(place)).isEmpty();
    }

    // m_request is still null on this way out, which preComplete() takes as nothing loaded.
    if (!details->needUpdate || !details->loadCommentsInfo)
        return onComplete(details);

    m_request = details->loadCommentsInfo;
    m_busy.raise();
    // The order matters for a poll: GetPollAnswersCommand looks at the request's isHasNewComments
    // and lastId, so the comments must have been loaded before it runs.
    runNested(
        m_request->isPoll()
            ? kit::sequenceEvent<GetCardCommentsDefaultCommand, CheckUserVotedCommand, GetPollAnswersCommand>(
                details, finishEvent(true), finishEvent(false))
            : kit::commandEvent<GetCardCommentsDefaultCommand>(details, finishEvent(true),
                                                               finishEvent(false)));
}

bool PrepareCardDetailsCommand::preComplete(const kit::Result &)
{
    m_busy.lower();
    if (!m_request)
        return true;
    const auto details = state();
    // A vote already given hides the form: isPollVoted true sets the vote state to false.
    if (m_request->isPoll())
        details->setIsPollVoteState(!m_request->isPollVoted);
    // The card is read from the state again, as the load may have replaced the object that was
    // selected before.
    if (const auto card = details->selectedMessageVO())
        emit card->commentsCollection().hardRefresh();
    return true;
}

bool PrepareCardDetailsCommand::preFault(const kit::Result &)
{
    m_busy.lower();
    return true;
}
