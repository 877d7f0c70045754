/*
 * Creates polls and tasks, records votes and lists them. The numbered form fields become one bool
 * per answer, both for the options marked correct and for those chosen. The picture upload reads
 * its poll through pollOf too, so both ways of posting a poll share the same fields.
 */
#include "demo-service/operations/Operations.h"
#include "demo-service/operations/Rows.h"

namespace demo {

namespace {

// Field numbers start at 1 and indexes at 0, so "Answer3" fills choice[2].
Choice flags(const Call &call, const QString &prefix)
{
    Choice choice;
    for (int i = 0; i < answerCount; ++i)
        choice[i] = call.flag(prefix + QString::number(i + 1));
    return choice;
}

Response addPoll(const Call &call)
{
    return Response::of(call.postCard({.text = call.text("Question"), .poll = pollOf(call)}).pollId);
}

Response addTask(const Call &call)
{
    return Response::of(call.postCard({.text = call.text("Question"), .poll = Poll::task()}).pollId);
}

Response ownVote(const Call &call)
{
    const Card poll = call.poll("PoolId");
    // Without a vote the value is invalid, and toInt turns it into 0.
    return Response::of(
        call.world.db.value("SELECT id FROM votes WHERE card = ? AND user = ?", {poll.id(), call.user().id})
            .toInt());
}

Response vote(const Call &call)
{
    const Card poll = call.poll("PollId");
    const Choice choice = flags(call, "Answer");
    const auto chosen = std::ranges::count(choice, true);
    const bool multiple =
        call.world.db.value("SELECT multiple FROM polls WHERE card = ?", {poll.id()}).toBool();
    // Two ticked answers pass only if the poll's multiple flag is set; none ticked is refused
    // either way.
    if (chosen == 0 || (chosen > 1 && !multiple))
        throw Refusal{400, "Please choose one answer."};
    return Response::of(call.world.vote(poll, call.user().id, choice, call.flag("WasCorrect")));
}

Response listVotes(const Call &call)
{
    return Response::of(QJsonObject{{"Table", rows::votes(call, call.poll("PoolId"))}});
}

} // namespace

Poll pollOf(const Call &call)
{
    // If all answer texts turn out empty, these three flags are dropped and a plain task is
    // returned.
    Poll poll{.correct = flags(call, "IsTrue"),
              .multiple = call.flag("AMultiAnswers"),
              .isTask = call.flag("ARealtimeResaultsP")};
    for (int i = 0; i < answerCount; ++i)
        poll.answers[i] = call.text("Answ" + QString::number(i + 1));
    // A task with a picture comes as a poll without answers.
    return std::ranges::all_of(poll.answers, &QString::isEmpty) ? Poll::task() : poll;
}

Operations pollOperations()
{
    return {
        {"New_AddPool", addPoll},       {"New_AddPoolTask", addTask},   {"DidAnswerPool", ownVote},
        {"New_InsertPoolAnser2", vote}, {"New_PoolAnswers", listVotes},
    };
}

} // namespace demo
