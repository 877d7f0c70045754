/*
 * Creates and renames spaces within a room and manages who is in them. Changes to an existing
 * space go through ownSpace, which refuses the main space and then asks requireOwner about the
 * user. A one-to-one space is opened by naming the partner and reused if the pair already has one;
 * adding or removing members there is answered with 0.
 */
#include "demo-service/operations/Operations.h"
#include "demo-service/operations/Rows.h"

namespace demo {

namespace {

struct Space
{
    int id;
    int ownerId;
    bool isOneToOne;
};

// The space of "GroupId", which the user must be entitled to change.
Space ownSpace(const Call &call)
{
    const int id = call.space("GroupId");
    QSqlQuery row = call.world.db.run("SELECT owner, partner FROM spaces WHERE id = ?", {id});
    if (!row.next())
        throw Refusal{400, "The main space cannot be changed."};
    // A null partner turns into false; a partner's id makes the space one-to-one.
    const Space space{id, row.value("owner").toInt(), row.value("partner").toBool()};
    call.requireOwner(space.ownerId);
    return space;
}

Response addSpace(const Call &call)
{
    return Response::of(
        rows::space(call, call.world.addSpace(call.room().id, call.user(), call.text("NameGroup"))));
}

Response renameSpace(const Call &call)
{
    const Space space = ownSpace(call);
    call.world.db.run("UPDATE spaces SET name = ? WHERE id = ?", {call.text("NewNameGroup"), space.id});
    return Response::of(rows::space(call, space.id));
}

Response openOneToOneSpace(const Call &call)
{
    World &world = call.world;
    const Account &user = call.user();
    const int roomId = call.room().id;
    const auto partner = world.account("unique_key = ?", {call.text("WithClientkey")});
    // The test for no partner must come first, since the later ones read through it.
    if (!partner || partner->id == user.id || !world.isMember(roomId, mainSpace, partner->id))
        throw Refusal{404, "There is no such other member in this room."};

    // Both orders of the pair are tried, so users 1 and 2 share one space whichever of them opened
    // it.
    const QVariant known =
        world.db.value("SELECT id FROM spaces WHERE room = ? AND (owner, partner) IN (VALUES (?, ?), (?, ?))",
                       {roomId, user.id, partner->id, partner->id, user.id});
    const int spaceId = known.isValid() ? known.toInt() : world.addOneToOneSpace(roomId, user, *partner);
    // Either of the two may have left the room and come back since.
    for (const int userId : {user.id, partner->id})
        world.addMember(roomId, spaceId, userId);

    return Response::of(QJsonObject{
        {"groupID", spaceId}, {"Spaces", rows::spaces(call)}, {"Cards", rows::newestCards(call, spaceId)}});
}

Response listMembers(const Call &call)
{
    return Response::of(rows::members(call, call.space("CardGroup")));
}

Response addMember(const Call &call)
{
    const Space space = ownSpace(call);
    // Membership of the main space is required, so nobody is added to a space without being in its
    // room.
    if (space.isOneToOne || !call.world.isMember(call.room().id, mainSpace, call.number("Jclient")))
        return Response::of(0);
    call.world.addMember(call.room().id, space.id, call.number("Jclient"));
    return Response::of(1);
}

Response removeMember(const Call &call)
{
    const Space space = ownSpace(call);
    if (space.isOneToOne || call.number("Jclient") == space.ownerId)
        return Response::of(0);
    // Leaving out the room is enough only because ownSpace has refused the main space, whose
    // number is the same in all rooms.
    call.world.db.run("DELETE FROM members WHERE space = ? AND user = ?", {space.id, call.number("Jclient")});
    return Response::of(1);
}

} // namespace

Operations spaceOperations()
{
    return {
        {"AddGroup", addSpace},
        {"EditGroup", renameSpace},
        {"CreateSpaceOneonOne", openOneToOneSpace},
        {"GetMembersListForRoom_Group", listMembers},
        {"JoinToSpace", addMember},
        {"UnJoinSpace", removeMember},
    };
}

} // namespace demo
