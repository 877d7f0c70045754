/*
 * Resolves what a request names into an account, a room, a space or a card, and throws a Refusal
 * at the first one that is missing or closed to the caller. The checks build on each other: room()
 * needs user(), and space() and card() need both. Account and room are kept for the life of the
 * Call, so later changes to their rows do not show in them. Posting stores the entry first and
 * then tells the other members.
 */
#include "demo-service/operations/Call.h"

namespace demo {

const Account &Call::user() const
{
    if (!m_user) {
        m_user = isUpload() ? world.account("id = ?", {number("KamroClientId")})
                            : world.account("key = ?", {text("KamroClientkey")});
    }
    if (!m_user)
        throw Refusal{403, "Please sign in again."};
    return *m_user;
}

const Room &Call::room() const
{
    if (!m_room) {
        // The user comes first, so an unknown caller learns nothing about whether the room exists.
        const int userId = user().id;
        const auto room = isUpload() ? world.room("id = ?", {number("CourseId")})
                                     : world.room("key = ?", {text("CourseKey")});
        if (!room)
            throw Refusal{404, "This room no longer exists."};
        if (!world.isMember(room->id, mainSpace, userId))
            throw Refusal{403, "You are not a member of this room."};
        // Kept only after both checks, so a stored room is one that the user belongs to.
        m_room = room;
    }
    return *m_room;
}

// A missing or non-numeric variable reads as 0, which is the main space.
int Call::space(const QString &name) const
{
    if (!world.isMember(room().id, number(name), user().id))
        throw Refusal{403, "You are not a member of this space."};
    return number(name);
}

Card Call::card(const QString &mediaId, const QString &feedbackId, const QString &pollId) const
{
    // All three ids have to match, zeros included, and so does the room: media 7 with feedback 0
    // and poll 0 finds that media card, and only in the room of the call.
    return visible(world.card("room = ? AND media_id = ? AND feedback_id = ? AND poll_id = ?",
                              {room().id, number(mediaId), number(feedbackId), number(pollId)}));
}

Card Call::poll(const QString &name) const
{
    // A card that is a poll has its own id as poll_id, so other cards are not found. The room of
    // the call plays no part; visible() checks the card's own.
    return visible(world.card("id = ? AND poll_id = id", {number(name)}));
}

Card Call::visible(const std::optional<Card> &card) const
{
    const int userId = user().id;
    if (!card)
        throw Refusal{404, "This card no longer exists."};
    if (!world.isMember(card->roomId, card->spaceId, userId))
        throw Refusal{403, "You are not a member of this space."};
    return *card;
}

void Call::requireOwner(int ownerId) const
{
    if (user().id != ownerId && user().id != room().ownerId)
        throw Refusal{403, "This is not yours to change."};
}

Card Call::postCard(const Post &post) const
{
    // The checks behind these arguments all finish before addCard() runs, so a refused post leaves
    // no card.
    const Card card = world.addCard(room().id, space("GroupId"), user(), post);
    announce(card, post, {});
    return card;
}

void Call::postComment(const Card &card, const Post &post) const
{
    world.addComment(card, user(), post);
    // The card is its own target here, so the push leads to it and not to the wall.
    announce(card, post, card);
}

// A target without ids leads to the space's wall.
void Call::announce(const Card &card, const Post &post, const Card &target) const
{
    QList<int> listeners;
    // Leaves out the author and whoever has muted the card. Of members 1, 2 and 3, with 1 posting
    // and 3 having muted it, only 2 is told.
    QSqlQuery members = world.db.run(R"(SELECT user FROM members WHERE room = ? AND space = ? AND user != ?
                                        EXCEPT SELECT user FROM mutes WHERE card = ?)",
                                     {card.roomId, card.spaceId, user().id, card.id()});
    while (members.next())
        listeners.append(members.value(0).toInt());

    world.push.send(listeners,
                    {.title = room().name,
                     .text = user().name + (post.text.isEmpty() ? " shared something" : ": " + post.text),
                     .target = {{"courseId", QString::number(card.roomId)},
                                {"courseKey", card.roomKey},
                                {"groupId", card.spaceId},
                                {"medId", QString::number(target.mediaId)},
                                {"feedId", QString::number(target.feedbackId)},
                                {"pollId", QString::number(target.pollId)},
                                {"coomKind", QString::number(target.wallKind)}}});
}

} // namespace demo
