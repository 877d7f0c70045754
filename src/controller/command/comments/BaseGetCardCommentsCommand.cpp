/*
 * Gives the comment loads their common start: execute() captures what the load works on and
 * refuses one that names no card, then hands over to the subclass's send().
 */
#include "controller/command/comments/BaseGetCardCommentsCommand.h"

#include "model/model/UnansweredWrites.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/comment/LoadWallCommentsVo.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"

std::shared_ptr<CardDetailStateVO> BaseGetCardCommentsCommand::state() const
{
    return data().object<CardDetailStateVO>();
}

void BaseGetCardCommentsCommand::execute()
{
    RemoteCommand::execute();
    const auto details = state();
    m_request = details->loadCommentsInfo;
    m_card = details->selectedMessageVO();
    m_room = selectedRoom();
    m_writer = UnansweredWrites::signedInUser();
    // A missing card is accepted only when the request asks the service for it, so m_card may
    // still be null in send() and in the reply handlers.
    if (!m_request || (!m_card && !m_request->getCard))
        return fail(localeText("Command.fail.NoSelectedCard"));
    send();
}

CardIdentity BaseGetCardCommentsCommand::requestedCard() const
{
    return {int(m_request->pollId), m_request->feedbackId, m_request->mediaId};
}

kit::Result BaseGetCardCommentsCommand::prepareCompleteData(const kit::Result &)
{
    return kit::Data(state());
}
