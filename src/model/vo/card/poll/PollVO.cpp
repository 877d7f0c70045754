/*
 * Keeps a poll's five answer objects, checks what an editor typed into them and turns users'
 * answer rows into counts, shares and the user's own selection. The answer objects are made once
 * in the constructor and then only changed in place, so pointers and connections to them hold for
 * the poll's life. New rows wait in `tempUserAnswers` until invalidate() merges them and counts
 * again.
 */
#include "model/vo/card/poll/PollVO.h"

#include "controller/utils/CollectionUtil.h"

#include <array>

namespace {

bool isFilled(const std::shared_ptr<VoteVO> &vote)
{
    return !vote->answer().trimmed().isEmpty();
}

} // namespace

PollVO::PollVO()
    : m_pollVotes(pollVotesCopy(), [](const VoteVO &vote) { return !vote.answer().isEmpty(); })
{
    for (int index = 0; index < ANSWER_COUNT; ++index) {
        const auto vote = std::make_shared<VoteVO>(index);
        // The filter looks at the text, so an edit must refresh it for an answer to appear or
        // vanish.
        connect(vote.get(), &VoteVO::answerChanged, &m_pollVotes, &kit::FilteredListModel::refresh);
        connect(vote.get(), &VoteVO::isCorrectChanged, this, &PollVO::isHasCorrectAnswerChanged);
        connect(vote.get(), &VoteVO::selectedChanged, this, &PollVO::isHasAnswerChanged);
        pollVotesCopy().append(vote);
    }
    // A proxy announces no row until it has been asked for its rows once.
    m_pollVotes.count();
}

void PollVO::copyProperties(const BaseVO &other)
{
    if (!kit::TransformerUtil::copyFields(*this, other))
        return;
    // The answer list is transient, so text and correctness are carried over here; selection and
    // counts stay as they were.
    for (int index = 0; index < ANSWER_COUNT; ++index) {
        const VoteVO *fresh = static_cast<const PollVO &>(other).answerAt(index);
        answerAt(index)->setAnswer(fresh->answer());
        answerAt(index)->setIsCorrect(fresh->isCorrect());
    }
}

void PollVO::changeAnswer(VoteVO *vote, bool selected)
{
    // Selecting first and clearing the others afterwards means that a switch from answer 0 to 2
    // never passes through a state without a selected answer.
    vote->setSelected(selected);
    if (m_isMultipleAnswer || !selected)
        return;
    for (const auto &other : pollVotesCopy())
        other->setSelected(other.get() == vote);
}

bool PollVO::isHasCorrectAnswer() const
{
    return std::ranges::any_of(pollVotesCopy(), &VoteVO::isCorrect);
}

bool PollVO::isHasAnswer() const
{
    return std::ranges::any_of(pollVotesCopy(), &VoteVO::selected);
}

void PollVO::invalidate(const QString &clientId)
{
    CollectionUtil::syncCollections(userAnswers(), tempUserAnswers().items(), &UserAnswerVO::pollResId);
    tempUserAnswers().clear();
    updateVotes(clientId);
    // Has to follow updateVotes(), which leaves the selection alone when the user has no row; with
    // no rows left, this clears it.
    clearAnswers();
}

void PollVO::clearAnswers()
{
    if (userAnswers().isEmpty())
        std::ranges::for_each(pollVotesCopy(), &VoteVO::clear);
}

void PollVO::removeAnswersSpaces()
{
    for (const auto &vote : pollVotesCopy())
        vote->setAnswer(vote->answer().trimmed());
}

bool PollVO::isAnswersCountValid() const
{
    return std::ranges::count_if(pollVotesCopy(), isFilled) >= 2;
}

bool PollVO::isAnswersMonotonic() const
{
    // An all-blank list also counts as partitioned, hence the separate test of the first answer.
    // "A", "B", blank passes; "A", blank, "C" does not.
    return isFilled(pollVotesCopy().at(0)) && std::ranges::is_partitioned(pollVotesCopy(), isFilled);
}

void PollVO::followPollId()
{
    for (const auto &vote : m_pollVotes.items())
        vote->setPollID(m_pollId);
}

void PollVO::updateVotes(const QString &clientId)
{
    std::array<int, ANSWER_COUNT> counts{};
    int choices = 0;
    std::optional<QList<int>> ownChoice;
    for (const auto &row : userAnswers()) {
        const QList<int> chosen = row->answers();
        choices += int(chosen.size());
        for (const int index : chosen)
            ++counts[index];
        if (row->cid() == clientId)
            ownChoice = chosen;
    }

    setUserVotesCounts(userAnswers().count());
    for (int index = 0; index < ANSWER_COUNT; ++index) {
        VoteVO *vote = answerAt(index);
        vote->setAnswerCount(counts[index]);
        // Shares are of choices, not voters: if one user picks 0 and 1 and another picks 1, there
        // are 2 voters and 3 choices, giving 1/3 and 2/3. Without choices the share is 0, which
        // avoids dividing by zero.
        vote->setPercent(choices > 0 ? double(counts[index]) / choices : 0);
        if (ownChoice)
            vote->setSelected(ownChoice->contains(index));
    }
}

#include "moc_PollVO.cpp"
