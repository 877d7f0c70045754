/*
 * Serves the wall of a space and the changes to its cards. Handlers that work on an existing card
 * get it through Call, which refuses one that the caller may not see. Editing, deleting and
 * publishing then call requireOwner() before they write, while muting touches only the caller's
 * own entry and needs no such check. Handlers that add or edit a card answer with the row built
 * from it afterwards.
 */
#include "demo-service/operations/Operations.h"
#include "demo-service/operations/Rows.h"

namespace demo {

namespace {

Card namedCard(const Call &call)
{
    return call.card("mediaid", "feedid", "poolId");
}

Response loadWall(const Call &call)
{
    const int spaceId = call.space("CardGroup");
    call.world.leaveWalls(call.user().id, call.room().id, spaceId);

    const QJsonArray cards =
        call.flag("Paging") ? rows::olderCards(call, spaceId) : rows::newestCards(call, spaceId);
    // Marks what was delivered as read, after the rows have been built. OR IGNORE lets a wall be
    // loaded again although its cards are marked already. "Id" has to be a JSON number, as toInt()
    // gives 0 for a string.
    for (const QJsonValue &card : cards)
        call.world.db.run("INSERT OR IGNORE INTO reads (card, user) VALUES (?, ?)",
                          {card["Id"].toInt(), call.user().id});

    QJsonObject reply{{"Cards", cards}};
    if (call.flag("getSpaces"))
        reply["Spaces"] = rows::spaces(call);
    if (call.flag("getRoom"))
        reply["Room"] = rows::room(call);
    return Response::of(reply);
}

Response addText(const Call &call)
{
    return Response::of(rows::card(call, call.postCard({.text = call.text("input")}).id()));
}

Response addLink(const Call &call)
{
    const Card card = call.postCard({.text = call.text("input"), .link = call.text("Linkk").trimmed()});
    return Response::of(rows::card(call, card.id()));
}

Response editCard(const Call &call)
{
    const Card card = namedCard(call);
    call.requireOwner(card.authorId);
    call.world.db.run("UPDATE cards SET text = ?, updated = ? WHERE id = ?",
                      {call.text("NewMessage"), w3cDate(), card.id()});
    // A blank link leaves the old one in place. The condition on the kind keeps a link from
    // overwriting the media_name of a card that holds something else.
    if (const QString link = call.text("NewLink").trimmed(); !link.isEmpty()) {
        call.world.db.run("UPDATE cards SET media_name = ? WHERE id = ? AND media_kind = ?",
                          {link, card.id(), int(MediaKind::Link)});
    }
    return Response::of(rows::card(call, card.id()));
}

Response deleteCardOrComment(const Call &call)
{
    Database &db = call.world.db;
    const Card card = call.card("Medid", "FeedId", "PoolId");
    const int commentId = call.number("commentid");
    // Without a comment id the request is for the card itself.
    if (commentId == 0) {
        call.requireOwner(card.authorId);
        db.run("DELETE FROM cards WHERE id = ?", {card.id()});
        return Response::of(1);
    }

    // Asking for the card too keeps the id from reaching a comment on another card. If there is no
    // such comment, perhaps because it was deleted before, the reply is 0.
    const QVariant author =
        db.value("SELECT author FROM comments WHERE id = ? AND card = ?", {commentId, card.id()});
    if (!author.isValid())
        return Response::of(0);
    // Passes for the comment's author and the room's owner; having written the card is not enough.
    call.requireOwner(author.toInt());
    db.run("DELETE FROM comments WHERE id = ?", {commentId});
    return Response::of(1);
}

// "Publicstat" is the state that the client saw, not the one that it wants.
Response togglePublic(const Call &call)
{
    const Card card = namedCard(call);
    call.requireOwner(card.authorId);
    // A client that saw "1" gets 0 stored and returned; a missing value counts as private and
    // gives 1. The same request sent twice sets the same state again and does not flip it back.
    const int isPublic = !call.flag("Publicstat");
    call.world.db.run("UPDATE cards SET public = ? WHERE id = ?", {isPublic, card.id()});
    return Response::of(isPublic);
}

Response muteStatus(const Call &call)
{
    // The bool is promoted to int, so the body is 1 or 0.
    return Response::of(call.world.db.exists("SELECT 1 FROM mutes WHERE card = ? AND user = ?",
                                             {namedCard(call).id(), call.user().id}));
}

Response changeMuteStatus(const Call &call)
{
    // Both statements take the card first and the user second, so one list of values serves
    // either. REPLACE names no columns and depends on the table having them in that order.
    call.world.db.run(call.flag("Mute") ? "REPLACE INTO mutes VALUES (?, ?)"
                                        : "DELETE FROM mutes WHERE card = ? AND user = ?",
                      {namedCard(call).id(), call.user().id});
    // Reads the state back, so the reply tells what is stored and not what was asked for.
    return muteStatus(call);
}

} // namespace

Operations cardOperations()
{
    return {
        {"GetCards", loadWall},
        {"New_AddFeedback", addText},
        {"New_AddLinkH", addLink},
        {"New_EditMessage", editCard},
        {"New_DeleteItem", deleteCardOrComment},
        {"PublicStatus", togglePublic},
        {"MuteStatus", muteStatus},
        {"ChangeMuteStatus", changeMuteStatus},
    };
}

} // namespace demo
