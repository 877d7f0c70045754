/*
 * Checks how a poll judges, lists, selects and counts its answers. Most tests build a poll through
 * one helper, which fills the answer slots in order, then drive it through its setters and read
 * the result back as letters or numbers. Votes take a longer path: they are put into the poll's
 * temporary list, and a call to invalidate with a user id turns them into counts, shares and that
 * user's own selection.
 */
#include "model/vo/card/poll/PollVO.h"

#include "support/app/AppFixture.h"
#include "support/app/Rows.h"

namespace {

// The texts go into the slots from the first on, so an empty text leaves its slot blank and the
// later ones keep their places.
std::shared_ptr<PollVO> pollOf(const QStringList &answers)
{
    auto poll = std::make_shared<PollVO>();
    poll->setQuestion("Why?");
    for (int index = 0; index < answers.size(); ++index)
        poll->answerAt(index)->setAnswer(answers[index]);
    return poll;
}

// `letters` are the chosen answers, such as "AC".
std::shared_ptr<UserAnswerVO> vote(int userId, const QString &letters)
{
    // The result id is offset by 100, so votes of different users have different ids and none
    // equals its user's id.
    QJsonObject row{{"Cid", userId}, {"PollResId", 100 + userId}};
    // The row's keys count from 1, so 'A' sets Answer1 and 'C' sets Answer3. A letter that was not
    // chosen leaves its key out of the row.
    for (const QChar letter : letters)
        row["Answer" + QString::number(letter.unicode() - 'A' + 1)] = true;
    return rows::as<UserAnswerVO>(row);
}

// Turns the selection back into the notation that the votes are written in. The answer index
// counts from 0 here, so index 2 gives "C".
QString selectionOf(const PollVO &poll)
{
    QString letters;
    for (const auto &answer : poll.pollVotesCopy()) {
        if (answer->selected())
            letters += QChar('A' + answer->answerIndex());
    }
    return letters;
}

} // namespace

class PollVOTest : public QObject
{
    Q_OBJECT

private slots:
    void checksItsAnswers()
    {
        // Two texts are enough, and a text after a blank slot breaks the order. So "a", " ", "c"
        // has enough answers but a gap, while the blank at the end of "a", "b", " " does no harm.
        const std::tuple<QStringList, bool, bool> cases[] = {{{}, false, false},
                                                             {{"a"}, false, true},
                                                             {{"a", " ", "c"}, true, false},
                                                             {{"", "b", "c"}, true, false},
                                                             {{"a", "b", " "}, true, true},
                                                             {{"a", "b", "c", "d", "e"}, true, true}};

        for (const auto &[answers, areEnough, areInOrder] : cases) {
            const auto poll = pollOf(answers);
            QCOMPARE(poll->isAnswersCountValid(), areEnough);
            QCOMPARE(poll->isAnswersMonotonic(), areInOrder);
            QCOMPARE(poll->isPollValid(), areEnough && areInOrder);
        }
    }

    void listsTheAnswersThatHaveAText()
    {
        // Only the third slot has a real text at first. A text of spaces counts as none.
        const auto poll = pollOf({"", " ", "c "});
        const QSignalSpy counts(&poll->pollVotes(), &kit::FilteredListModel::countChanged);

        poll->answer1()->setAnswer("a");
        poll->removeAnswersSpaces();
        poll->setPollId(9);

        QCOMPARE(counts.size(), 2);
        QCOMPARE(poll->pollVotes().at(0)->answer(), "a");
        QCOMPARE(poll->pollVotes().at(1)->answer(), "c");
        QCOMPARE(poll->answer3()->pollID(), 9);
        // The poll id reaches the answers that have a text, so the blank second one keeps 0.
        QCOMPARE(poll->answer2()->pollID(), 0);
    }

    void takesOneChoiceOrSeveral()
    {
        // With a single choice, choosing C takes A back, and clearing B, which was not chosen,
        // leaves C alone.
        const auto poll = pollOf({"a", "b", "c"});
        poll->changeAnswer(poll->answer1(), true);
        poll->changeAnswer(poll->answer3(), true);
        poll->changeAnswer(poll->answer2(), false);
        QCOMPARE(selectionOf(*poll), "C");

        // Allowing several answers keeps the choice made so far, so A joins C.
        poll->setIsMultipleAnswer(true);
        poll->changeAnswer(poll->answer1(), true);
        QCOMPARE(selectionOf(*poll), "AC");
    }

    void countsSharesOfAllChoices()
    {
        const AppFixture app;
        const auto poll = pollOf({"a", "b", "c"});
        // The votes have to be in the temporary list before invalidate, which takes them over and
        // marks the choices of user 7.
        const auto load = [&](const kit::Items<UserAnswerVO> &votes) {
            poll->tempUserAnswers().assign(votes);
            poll->invalidate("7");
        };

        // Two users make three choices, A twice and B once. The share of B is 1 of 3 choices, not
        // 1 of 2 voters.
        load({vote(7, "AB"), vote(8, "A")});
        // Held across the next load to show that a user's newer vote updates this object instead
        // of replacing it.
        const auto own = poll->userAnswers().at(0);
        QCOMPARE(poll->userVotesCounts(), 2);
        QCOMPARE(poll->answer1()->answerCount(), 2);
        QCOMPARE(poll->answer2()->percent(), 1.0 / 3);
        QCOMPARE(selectionOf(*poll), "AB");

        load({vote(7, "C")});
        QCOMPARE(own->letterAnswers(), QStringList{"C"});
        QCOMPARE(poll->answer1()->answerCount(), 0);
        QCOMPARE(poll->answer3()->percent(), 1);
        QCOMPARE(selectionOf(*poll), "C");

        // Without votes there is nothing to divide by, and the share has to come out as 0.
        load({});
        QCOMPARE(poll->answer3()->percent(), 0);
        QVERIFY(!poll->isHasAnswer());
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it.
KAMRO_TEST(PollVOTest)
#include "PollVOTest.moc"
