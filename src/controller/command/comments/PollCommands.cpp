/*
 * These commands ask the service about the votes on a poll card and write the replies into the
 * card, the room and the request they took at their start, not into whatever the details show by
 * then. The request's isPollVoted carries the answer on to the code that shows or hides the vote
 * form. Commands that end through finish() complete only while the same card is still shown.
 * CheckAdminVotedCommand can open the vote form, and ChangeUserPollVoteCommand closes it once the
 * vote is stored and then reloads the comments.
 */
#include "controller/command/comments/PollCommands.h"

#include "controller/utils/PopupUtil.h"
#include "model/model/ApplicationModel.h"
#include "model/model/WallModel.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/card/poll/PollVO.h"
#include "model/vo/comment/LoadWallCommentsVo.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"

namespace {

bool isOwnCard(const WallMessageVO &card)
{
    return ApplicationModel::instance().userInfo()->isUser(card.clientId());
}

} // namespace

std::shared_ptr<CardDetailStateVO> BasePollCommand::state() const
{
    return data().object<CardDetailStateVO>();
}

// Everything is taken in one go, before a request leaves, so the reply handlers can use the
// members without reading the selection again. A true result vouches for the card and the request
// only, not for the room.
bool BasePollCommand::capture(const QString &failKey)
{
    RemoteCommand::execute();
    const auto details = state();
    m_card = details->selectedMessageVO();
    m_room = selectedRoom();
    m_request = details->loadCommentsInfo;
    if (m_card && m_request)
        return true;
    fail(localeText(failKey));
    return false;
}

// Cards are matched by uniqueId() rather than by pointer. With no card shown, or none captured,
// the answer is false.
bool BasePollCommand::isShown() const
{
    // A reload may have put another object in the card's place.
    const auto shown = state()->selectedMessageVO();
    return shown && m_card && shown->uniqueId() == m_card->uniqueId();
}

// Dereferences m_card, so call it only after capture() has returned true. The card's identity is
// read while the request is being sent, not when the fault arrives.
kit::FaultHandler BasePollCommand::failWithCardGone(const QString &key)
{
    return failWithOrGone(key, m_room, m_card->identity());
}

void BasePollCommand::finish()
{
    if (isShown())
        onComplete(state());
    else
        onFault();
}

void CheckUserVotedCommand::execute()
{
    if (!capture("Command.fail.NoSelectedCard"))
        return;
    // The flag has to be set here as well, because PrepareCardDetailsCommand reads it after the
    // load to decide whether the vote form shows.
    if (isOwnCard(*m_card)) {
        m_request->isPollVoted = true;
        return onComplete(state());
    }
    service().getPollVotedStatus(m_request->courseKey, m_request->pollId,
                                 handler([this](const kit::RestResultEvent &reply) {
                                     // The reply is a vote id, and only a number above 0 counts as
                                     // a vote: 57 sets isPollVoted to true, 0 sets it to false.
                                     // Both values are stored before finish(), so the captured
                                     // card is up to date even if the user has moved on.
                                     const double voteId = kit::toNumber(reply.result);
                                     m_card->pollVO()->setResultId(voteId);
                                     m_request->isPollVoted = voteId > 0;
                                     finish();
                                 }),
                                 failWithCardGone("Command.fail.serverError"));
}

void GetPollAnswersCommand::execute()
{
    if (!capture("Command.fail.unableToLoadPollStatistics"))
        return;
    // With lastId 0 the statistics are requested whatever the comments brought. With lastId 812
    // and no new comments the command completes at once, and with new ones it asks.
    if (!m_request->isHasNewComments && m_request->lastId != 0)
        return onComplete(state());
    service().getPollStatistics(m_request->pollId, handler([this](const kit::RestResultEvent &reply) {
                                    syncAnswers(reply.result);
                                    finish();
                                }),
                                failWithCardGone("Command.fail.unableToLoadPollStatistics"));
}

// Replaces the poll's answers with the usable rows of the reply, then has the poll bring itself up
// to date for the current user. A card that is no poll, or a reply without a "Table" array, leaves
// the held answers as they were.
void GetPollAnswersCommand::syncAnswers(const QJsonValue &reply)
{
    const auto poll = m_card->isPoll() ? m_card->pollVO() : nullptr;
    if (!poll || !reply["Table"].isArray())
        return;

    kit::Items<UserAnswerVO> taken;
    QSet<int> records;
    for (const auto &row : kit::TransformerUtil::createArray<UserAnswerVO>(reply["Table"])) {
        // Rows of another poll, rows without answers and repeated records are dropped, and the
        // first usable row of a record wins: ids 5, 5, 6 leave 5 and 6. An id is noted only when
        // its row is taken, so an empty row does not block a later, filled one with the same id.
        if (row->pollId() == poll->pollId() && !row->answers().isEmpty()
            && !records.contains(row->pollResId())) {
            records.insert(row->pollResId());
            taken.push_back(row);
        }
    }
    poll->tempUserAnswers().assign(taken);

    // While the vote form shows, what the user has ticked is theirs until they send it.
    const bool keepsTicks = isShown() && state()->isPollVoteState();
    // Read before invalidate() and written back after it, so the ticks survive whatever it sets.
    // The loop below needs at least PollVO::ANSWER_COUNT entries here, since at() does not
    // tolerate an index past the end.
    QList<bool> ticks;
    for (const auto &vote : poll->pollVotesCopy())
        ticks.append(vote->selected());
    poll->invalidate(ApplicationModel::instance().userInfo()->kamroClientId());
    if (keepsTicks) {
        for (int index = 0; index < PollVO::ANSWER_COUNT; ++index)
            poll->answerAt(index)->setSelected(ticks.at(index));
    }
}

void CheckAdminVotedCommand::execute()
{
    if (!capture("Command.fail.NoSelectedCard"))
        return;
    // The author is asked about like anybody else here, without the shortcut that
    // CheckUserVotedCommand takes.
    service().getPollVotedStatus(m_request->courseKey, m_request->pollId,
                                 handler([this](const kit::RestResultEvent &reply) {
                                     const double voteId = kit::toNumber(reply.result);
                                     m_request->isPollVoted = voteId > 0;
                                     m_card->pollVO()->setResultId(voteId);
                                     // An existing vote is reported even if another card is open
                                     // by now, but the form opens only for the card that was asked
                                     // about. Either way the command completes rather than faults.
                                     if (voteId > 0)
                                         PopupUtil::showAlert(localeText("Command.alreadyVoted"));
                                     else if (isShown())
                                         state()->setIsPollVoteState(true);
                                     onComplete(state());
                                 }),
                                 failWithCardGone("Command.fail.serverError"));
}

void ChangeUserPollVoteCommand::execute()
{
    // The data is the card itself, not the details state, so the members are filled here, and both
    // must be present before anything is sent.
    RemoteCommand::execute();
    m_card = data().object<WallMessageVO>();
    m_room = selectedRoom();
    if (!m_card || !m_room)
        return fail(localeText("Command.fail.NoSelectedCard"));
    if (!m_card->pollVO()->isHasAnswer()) {
        PopupUtil::showAlert(localeText("Command.chooseOneAnswerAlert"));
        return fail();
    }
    // A card for which isRegularPoll() holds is sent without a question. For the others the
    // command stays open until one of the two dialog handlers sends the vote or fails.
    if (m_card->isRegularPoll())
        return send();
    PopupUtil::showDialog(localeText("Command.changeConfirmAlert"), handler([this] { send(); }),
                          handler([this] { fail(); }));
}

void ChangeUserPollVoteCommand::send()
{
    service().insertPollVote(m_room->courseKey(), *m_card->pollVO(),
                             handler([this](const kit::RestResultEvent &reply) {
                                 // The reply's number becomes the result id, the same field that
                                 // the status checks fill, so the card counts as voted without
                                 // another request.
                                 m_card->pollVO()->setResultId(kit::toInt32(kit::toNumber(reply.result)));
                                 CardDetailStateVO &details = *WallModel::instance().cardsDetailViewVO();
                                 // The form is closed and the comments are reloaded only if the
                                 // details still hold this very object; otherwise another card's
                                 // view would be changed.
                                 if (details.selectedMessageVO() == m_card) {
                                     details.setIsPollVoteState(false);
                                     details.loadComments();
                                 }
                                 onComplete();
                             }),
                             failWithOrGone("Command.fail.serverError", m_room, m_card->identity()));
}
