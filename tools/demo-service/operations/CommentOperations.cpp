/*
 * Answers the client's requests to read, add and change comments on a card. Each handler first
 * settles which card is meant, from the ids in the call or from the comment itself, then reads
 * through the rows functions or writes through the call and its world. The map at the end ties the
 * handlers to their wire names.
 */
#include "demo-service/operations/Operations.h"
#include "demo-service/operations/Rows.h"

namespace demo {

namespace {

Card namedCard(const Call &call)
{
    return call.card("Medid", "FeedId", "PoolId");
}

Response loadThread(const Call &call)
{
    const Card card = namedCard(call);
    // Marking comes first, so the card, room and spaces rows below are queried after the change.
    call.world.markRead(card, call.user().id);

    // A client that holds comments up to 120 gets all later ones, without a page limit; 0 brings
    // the newest page.
    const int newestHeld = call.number("BigId");
    QJsonObject reply{{"Chat", newestHeld > 0 ? rows::commentsAfter(call, card, newestHeld)
                                              : rows::newestComments(call, card)}};
    if (call.flag("getCards"))
        reply["Card"] = rows::card(call, card.id());
    if (call.flag("getRoom"))
        reply["Room"] = rows::room(call);
    if (call.flag("getSpaces"))
        reply["Spaces"] = rows::spaces(call);
    return Response::of(reply);
}

Response loadOlderComments(const Call &call)
{
    const Card card = namedCard(call);
    const int oldestHeld = call.number("lastId");
    QJsonArray tables;
    tables.append(oldestHeld > 0 ? rows::commentsBefore(call, card, oldestHeld)
                                 : rows::newestComments(call, card));
    return Response::of(tables);
}

Response addComment(const Call &call)
{
    const Card card = namedCard(call);
    if (call.text("input").isEmpty())
        return Response::of(0);
    call.postComment(card, {.text = call.text("input")});
    return Response::of(1);
}

Response editComment(const Call &call)
{
    const int id = call.number("CommId");
    const Card card = call.visible(call.world.card("id = (SELECT card FROM comments WHERE id = ?)", {id}));
    // The right to edit is part of the statement: a row matches only for the comment's author or
    // the room's owner. SQLite counts matched rows, so saving unchanged text still passes the
    // check below.
    const QSqlQuery change = call.world.db.run(
        "UPDATE comments SET text = ? WHERE id = ? AND ? IN (author, (SELECT owner FROM rooms WHERE id = ?))",
        {call.text("NewMessage"), id, call.user().id, card.roomId});
    if (change.numRowsAffected() == 0)
        throw Refusal{403, "This is not yours to change."};
    return Response::of(QJsonArray());
}

} // namespace

Operations commentOperations()
{
    return {
        {"Multi_First_getComments", loadThread},
        {"New_Next_getComments", loadOlderComments},
        {"New_AddComment", addComment},
        {"New_EditComm", editComment},
    };
}

} // namespace demo
