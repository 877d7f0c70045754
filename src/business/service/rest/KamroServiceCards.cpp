/*
 * Loads, saves, changes and removes cards and polls by turning value objects into the named
 * parameters that `call` sends. A new card is described by a `MessageChangeVO` buffer, while an
 * existing one is named by its media, feedback and poll ids together. Removal and the status
 * operations each share a helper, so that the ids are listed in one place. The poll methods add
 * numbered parameters in a loop, one set for each answer slot.
 */
#include "business/service/rest/KamroService.h"

#include "model/consts/AppConst.h"
#include "model/vo/card/MessageChangeVO.h"
#include "model/vo/card/WallMessageVO.h"

using enum kit::ResultType;

void KamroService::getWallCards(const QString &roomKey, double spaceId, double page, int getSpaces,
                                int getRoom, OnResult onResult, OnFault onFault)
{
    // The space's id is called "CardGroup" here, but "GroupId" in the operations that save.
    call("GetCards", JSON,
         {{"KamroClientkey", clientKey()},
          {"CourseKey", roomKey},
          {"CardGroup", spaceId},
          {"Paging", page},
          {"CurrentVersion", AppConst::instance().APP_VERSION},
          {"getSpaces", getSpaces},
          {"getRoom", getRoom},
          {"FirstOpen", firstOpen()}},
         onResult, onFault);
}

void KamroService::saveTextCard(const QString &roomKey, const MessageChangeVO &buffer, double spaceId,
                                OnResult onResult, OnFault onFault)
{
    // Only the buffer's text is sent. A link in the buffer is left out, and takes `saveLink` to be
    // saved.
    call("New_AddFeedback", JSON,
         {{"KamroClientkey", clientKey()},
          {"CourseKey", roomKey},
          {"input", buffer.description()},
          {"DoNotif", buffer.doNotification()},
          {"GroupId", spaceId}},
         onResult, onFault);
}

void KamroService::saveLink(const QString &roomKey, const MessageChangeVO &buffer, double spaceId,
                            OnResult onResult, OnFault onFault)
{
    call("New_AddLinkH", JSON,
         {{"KamroClientkey", clientKey()},
          {"CourseKey", roomKey},
          {"input", buffer.description()},
          {"Linkk", buffer.link()},
          {"DoNotif", buffer.doNotification()},
          {"GroupId", spaceId}},
         onResult, onFault);
}

void KamroService::updateCard(const QString &roomKey, const MessageChangeVO &buffer, OnResult onResult,
                              OnFault onFault)
{
    // Text and link both go along, whichever of them was changed, so the buffer has to hold the
    // two. The poll id is fixed at 0, unlike in `deleteItem` and `cardStatusParameters`, which
    // pass the card's own.
    call("New_EditMessage", JSON,
         {{"CourseKey", roomKey},
          {"KamroClientkey", clientKey()},
          {"mediaid", buffer.mediaId()},
          {"feedid", buffer.feedbackId()},
          {"NewMessage", buffer.description()},
          {"NewLink", buffer.link()},
          {"poolId", 0}},
         onResult, onFault);
}

void KamroService::removeCard(const QString &roomKey, const WallMessageVO &card, OnResult onResult,
                              OnFault onFault)
{
    deleteItem(roomKey, card, 0, onResult, onFault);
}

void KamroService::deleteItem(const QString &roomKey, const WallMessageVO &card, double commentId,
                              OnResult onResult, OnFault onFault)
{
    // `removeCard` and `removeComment` both end here and differ only in the last value. Since they
    // share one mapping, a parameter added for one of them is sent for the other too.
    call("New_DeleteItem", NUMBER,
         {{"KamroClientkey", clientKey()},
          {"CourseKey", roomKey},
          {"Medid", card.mediaId()},
          {"FeedId", card.feedbackId()},
          {"PoolId", card.poolId()},
          {"commentid", commentId}},
         onResult, onFault);
}

KamroService::Parameters KamroService::cardStatusParameters(const QString &roomKey, const WallMessageVO &card)
{
    // Returned by value, so that a caller can append its own parameter after these five without
    // touching another call's list.
    return {{"CourseKey", roomKey},
            {"KamroClientkey", clientKey()},
            {"mediaid", card.mediaId()},
            {"feedid", card.feedbackId()},
            {"poolId", card.poolId()}};
}

void KamroService::changePublicStatus(const QString &roomKey, const WallMessageVO &card, bool isPublic,
                                      OnResult onResult, OnFault onFault)
{
    // To make a public card private, the caller passes true, the state it is leaving.
    call("PublicStatus", NUMBER, cardStatusParameters(roomKey, card) + Parameters{{"Publicstat", isPublic}},
         onResult, onFault);
}

void KamroService::getMuteStatus(const QString &roomKey, const WallMessageVO &card, OnResult onResult,
                                 OnFault onFault)
{
    call("MuteStatus", NUMBER, cardStatusParameters(roomKey, card), onResult, onFault);
}

void KamroService::changeMuteStatus(const QString &roomKey, const WallMessageVO &card, bool mute,
                                    OnResult onResult, OnFault onFault)
{
    call("ChangeMuteStatus", NUMBER, cardStatusParameters(roomKey, card) + Parameters{{"Mute", mute}},
         onResult, onFault);
}

void KamroService::savePoll(const QString &roomKey, const MessageChangeVO &buffer, double spaceId,
                            OnResult onResult, OnFault onFault)
{
    // The buffer must hold a poll, as it is read without a test.
    const PollVO &poll = *buffer.pollVO();
    Parameters parameters{{"Question", poll.question()}};
    // Every slot is sent, filled or not, because the operation's names are mapped once and a
    // shorter list would shift the values after it. Each slot needs an answer object for the same
    // reason.
    for (int index = 0; index < PollVO::ANSWER_COUNT; ++index) {
        // Slots count from 0 and the service's names from 1: index 0 gives "Answ1" and "IsTrue1".
        const QString number = QString::number(index + 1);
        parameters += {{"Answ" + number, poll.answerAt(index)->answer()},
                       {"IsTrue" + number, poll.answerAt(index)->isCorrect()}};
    }
    parameters += {{"AMultiAnswers", poll.isMultipleAnswer()},
                   {"TimerForQ", poll.timer()},
                   {"ARealtimeResaults", poll.isShareResults()},
                   {"ARealtimeResaultsP", poll.isShareResultsProfiles()},
                   {"ReadyStatus", poll.state()},
                   {"ExistpoolId", poll.pollId()},
                   {"KamroClientkey", clientKey()},
                   {"CourseKey", roomKey},
                   {"DoNotif", buffer.doNotification()},
                   {"GroupId", spaceId}};
    call("New_AddPool", NUMBER, parameters, onResult, onFault);
}

void KamroService::savePollTask(const QString &roomKey, const MessageChangeVO &buffer, double spaceId,
                                OnResult onResult, OnFault onFault)
{
    // Of the poll only the question is sent; its answers, timer and sharing options are not.
    call("New_AddPoolTask", NUMBER,
         {{"Question", buffer.pollVO()->question()},
          {"KamroClientkey", clientKey()},
          {"CourseKey", roomKey},
          {"DoNotif", buffer.doNotification()},
          {"GroupId", spaceId}},
         onResult, onFault);
}

void KamroService::getPollVotedStatus(const QString &roomKey, double pollId, OnResult onResult,
                                      OnFault onFault)
{
    call("DidAnswerPool", NUMBER,
         {{"KamroClientkey", clientKey()}, {"CourseKey", roomKey}, {"PoolId", pollId}}, onResult, onFault);
}

void KamroService::insertPollVote(const QString &roomKey, const PollVO &poll, OnResult onResult,
                                  OnFault onFault)
{
    Parameters parameters{{"PollId", poll.pollId()}};
    // Starts true and stays so only while each slot's choice equals its correctness. With answers
    // 1 and 3 correct, choosing 1 and 3 gives true; choosing 1 alone, or 1, 2 and 3, gives false.
    // In a poll with no correct answer, any choice gives false.
    bool wasCorrect = true;
    for (int index = 0; index < PollVO::ANSWER_COUNT; ++index) {
        const VoteVO &vote = *poll.answerAt(index);
        // Added before the comparison and without leaving the loop early, so a wrong choice does
        // not cut the list of answers short.
        parameters.emplaceBack("Answer" + QString::number(index + 1), vote.selected());
        wasCorrect = wasCorrect && vote.selected() == vote.isCorrect();
    }
    // Despite its name, "pollresid" takes the poll's id.
    parameters += {{"WasCorrect", wasCorrect},         {"Score", 0},
                   {"TimeSinceStarted", poll.timer()}, {"SessionKey", 0},
                   {"KamroClientkey", clientKey()},    {"CourseKey", roomKey},
                   {"pollresid", poll.pollId()}};
    call("New_InsertPoolAnser2", NUMBER, parameters, onResult, onFault);
}

void KamroService::getPollStatistics(double pollId, OnResult onResult, OnFault onFault)
{
    // The poll's id is enough here; no room key is sent, unlike in the two vote operations.
    call("New_PoolAnswers", JSON, {{"KamroClientkey", clientKey()}, {"PoolId", pollId}}, onResult, onFault);
}
