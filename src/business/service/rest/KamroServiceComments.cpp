/*
 * Loads, saves, edits and removes the comments of a card. The first load can bring the card, room
 * and spaces along, and the next ones fetch older comments from the last id known. Loading and
 * saving name the card by its media, feedback and poll ids and its wall kind, whereas an edit
 * needs the comment's id alone. Removal goes through the helper that also removes cards.
 */
#include "business/service/rest/KamroService.h"

#include "model/vo/card/WallMessageVO.h"
#include "platform/IRuntime.h"

using enum kit::ResultType;

void KamroService::getCommentMultiListDefault(const QString &roomKey, const QString &mediaId,
                                              double feedbackId, double wallKind, double pollId,
                                              double lastId, int getCard, int getRoom, int getSpaces,
                                              OnResult onResult, OnFault onFault)
{
    const QString operation = "Multi_First_getComments";
    // Built once for both branches below, so that the two ways of sending cannot differ in their
    // parameters. The last id is called "BigId" here, but "lastId" in `getCommentListPackage`.
    const Parameters parameters{{"KamroClientkey", clientKey()},
                                {"CourseKey", roomKey},
                                {"Medid", mediaId},
                                {"FeedId", feedbackId},
                                {"CoomKind", wallKind},
                                {"PoolId", pollId},
                                {"BigId", lastId},
                                {"getCards", getCard},
                                {"getRoom", getRoom},
                                {"getSpaces", getSpaces},
                                {"FirstOpen", firstOpen()}};
    // The constant is false, so `call` is used on every platform, and the reply is read as JSON.
    if (ALLOW_NATIVE_SERVICE && platform::capabilities().isAndroid())
        callNatively(operation, parameters, onResult, onFault);
    else
        call(operation, JSON, parameters, onResult, onFault);
}

void KamroService::getCommentListPackage(const QString &roomKey, const QString &mediaId, double feedbackId,
                                         double wallKind, double pollId, double lastId, OnResult onResult,
                                         OnFault onFault)
{
    // With comments 41 to 60 loaded, a `lastId` of 41 asks for those before 41.
    call("New_Next_getComments", JSON,
         {{"KamroClientkey", clientKey()},
          {"CourseKey", roomKey},
          {"Medid", mediaId},
          {"FeedId", feedbackId},
          {"CoomKind", wallKind},
          {"PoolId", pollId},
          {"lastId", lastId}},
         onResult, onFault);
}

void KamroService::saveComment(const QString &roomKey, const WallMessageVO &card, const QString &text,
                               OnResult onResult, OnFault onFault)
{
    // The blank and zero values are sent as well, since values are matched to names by position.
    // "DoNotif" is fixed at false, while the operations that save cards take it from the buffer.
    call("New_AddComment", NUMBER,
         {{"KamroClientkey", clientKey()},
          {"CourseKey", roomKey},
          {"Kind", ""},
          {"input", text},
          {"fttle", ""},
          {"Medid", card.mediaId()},
          {"FeedId", card.feedbackId()},
          {"CoomKind", card.wallKind()},
          {"posNeg", 0},
          {"DoNotif", false},
          {"PoolId", card.poolId()}},
         onResult, onFault);
}

void KamroService::changeComment(double commentId, const QString &text, OnResult onResult, OnFault onFault)
{
    // The reply is not read as a number here, so `onResult` tells that the call went through, not
    // what the service answered.
    call("New_EditComm", UNREAD,
         {{"KamroClientkey", clientKey()}, {"NewMessage", text}, {"CommId", commentId}}, onResult, onFault);
}

void KamroService::removeComment(const QString &roomKey, const WallMessageVO &card,
                                 const WallCommentVO &comment, OnResult onResult, OnFault onFault)
{
    // The comment must have an id other than 0, because 0 tells `deleteItem` to remove the whole
    // card.
    deleteItem(roomKey, card, comment.commentId(), onResult, onFault);
}
