/*
 * Declares a poll that always holds five answer slots, and a filtered view of them that shows just
 * those with a text. Editors write into the slots and ask isPollValid() before saving. For voting,
 * changeAnswer() records a local choice, while invalidate() replaces counts and selection from the
 * loaded user rows. The view and the two isHas properties follow the slots through signals
 * connected in the constructor, so changes must go through the setters of VoteVO.
 */
#pragma once

#include "kit/collections/FilteredList.h"
#include "model/vo/card/poll/PollVotingHistoryVO.h"
#include "model/vo/card/poll/UserAnswerVO.h"
#include "model/vo/card/poll/VoteVO.h"

// A question with five answers, blank ones included, and the count of how users answered.
class PollVO : public BaseIdVO
{
    Q_OBJECT
    KIT_QML_TYPE
    Q_PROPERTY(kit::FilteredListModel *pollVotes READ pollVotesModel CONSTANT)
    Q_PROPERTY(bool isHasCorrectAnswer READ isHasCorrectAnswer NOTIFY isHasCorrectAnswerChanged)
    Q_PROPERTY(bool isHasAnswer READ isHasAnswer NOTIFY isHasAnswerChanged)
    KIT_NOT_COPIED(id)
    KIT_SOURCE_FIELD(followPollId, int, pollId, setPollId)
    KIT_FIELD(QString, meetid, setMeetid)
    KIT_FIELD(QString, question, setQuestion)
    KIT_FIELD(QString, nickName, setNickName)
    KIT_FIELD(bool, shared, setShared)
    KIT_FIELD(int, timer, setTimer)
    KIT_FIELD(int, state, setState, 3)
    KIT_FIELD(double, resultId, setResultId) // above 0 once the signed-in user has voted
    KIT_FIELD(bool, isMultipleAnswer, setIsMultipleAnswer)
    KIT_FIELD(bool, isShareResults, setIsShareResults)
    KIT_FIELD(bool, isShareResultsProfiles, setIsShareResultsProfiles)
    KIT_TRANSIENT_FIELD(double, userVotesCounts, setUserVotesCounts) // voters, not choices
    KIT_TRANSIENT_FIELD(bool, isRegular, setIsRegular)
    KIT_OBJECT_FIELD(PollVotingHistoryVO, selectedPOllVotingHistoryVO, setSelectedPOllVotingHistoryVO)
    KIT_TRANSIENT(selectedPOllVotingHistoryVO)
    KIT_LIST_FIELD(VoteVO, pollVotesCopy) // all five answers
    KIT_TRANSIENT(pollVotesCopy)
    KIT_LIST_FIELD(UserAnswerVO, userAnswers)
    KIT_TRANSIENT(userAnswers)
    KIT_LIST_FIELD(UserAnswerVO, tempUserAnswers) // freshly loaded, for invalidate() to take over
    KIT_TRANSIENT(tempUserAnswers)
    KIT_LIST_FIELD(PollVotingHistoryVO, votingHistoryCollection)
    KIT_TRANSIENT(votingHistoryCollection)
    Q_PROPERTY(VoteVO *answer1 READ answer1 CONSTANT)
    Q_PROPERTY(VoteVO *answer2 READ answer2 CONSTANT)
    Q_PROPERTY(VoteVO *answer3 READ answer3 CONSTANT)
    Q_PROPERTY(VoteVO *answer4 READ answer4 CONSTANT)
    Q_PROPERTY(VoteVO *answer5 READ answer5 CONSTANT)

public:
    // UserAnswerVO::answers() and the card's answer fields are also written out for five answers,
    // so a change here has to be made there too.
    static constexpr int ANSWER_COUNT = 5;

    PollVO();

    // Takes 0 to 4, so answer1() is index 0. The poll keeps ownership; the pointer must not
    // outlive it.
    VoteVO *answerAt(int index) const { return pollVotesCopy().at(index).get(); }
    VoteVO *answer1() const { return answerAt(0); }
    VoteVO *answer2() const { return answerAt(1); }
    VoteVO *answer3() const { return answerAt(2); }
    VoteVO *answer4() const { return answerAt(3); }
    VoteVO *answer5() const { return answerAt(4); }
    // The answers that have a text.
    const kit::FilteredList<VoteVO> &pollVotes() const { return m_pollVotes; }

    void copyProperties(const BaseVO &other) override;

    // In a single-choice poll, selecting one answer deselects the others; deselecting leaves them
    // alone. `vote` must not be null.
    Q_INVOKABLE void changeAnswer(VoteVO *vote, bool selected);
    bool isHasCorrectAnswer() const;
    bool isHasAnswer() const;
    // Takes over `tempUserAnswers` and counts again. The row of `clientId` says which answers are selected.
    void invalidate(const QString &clientId);
    // Does nothing while any user's answer is held.
    void clearAnswers();

    // These four write to the answers only: the poll's own `state`, for one, is not changed by
    // updatePollState().
    void updatePollState(int state) { setOnAnswers(&VoteVO::setPollState, state); }
    void updateShowPollRes(bool show) { setOnAnswers(&VoteVO::setPollShowRes, show); }
    void updateShowCorrectAnswer(bool show) { setOnAnswers(&VoteVO::setPollShowCorrectAnswer, show); }
    void updatePollLauncherCID(const QString &id) { setOnAnswers(&VoteVO::setPollLauncherCID, id); }

    // An answer of spaces alone becomes empty and so drops out of pollVotes(), which until then
    // still lists it.
    Q_INVOKABLE void removeAnswersSpaces();
    bool isQuestionValid() const { return !m_question.trimmed().isEmpty(); }
    bool isAnswersCountValid() const;
    // The filled answers form an unbroken run from the first.
    bool isAnswersMonotonic() const;
    // Needs a question that is not just spaces and at least two filled answers without a gap
    // before or between them.
    bool isPollValid() const { return isQuestionValid() && isAnswersCountValid() && isAnswersMonotonic(); }

signals:
    // Raised when one answer's flag changes, even if the combined result stays the same.
    void isHasCorrectAnswerChanged();
    void isHasAnswerChanged();

private:
    // T is deduced from both the setter and the value, so their types must match exactly; a
    // mismatch does not compile.
    template<class T>
    void setOnAnswers(void (VoteVO::*setter)(const T &), const T &value)
    {
        for (const auto &vote : pollVotesCopy())
            std::invoke(setter, vote, value);
    }

    kit::FilteredListModel *pollVotesModel() { return &m_pollVotes; }
    void followPollId();
    void updateVotes(const QString &clientId);

    // Declared last because it is built on the list of pollVotesCopy(), which must exist before it
    // and be destroyed after it.
    kit::FilteredList<VoteVO> m_pollVotes;
};
