/*
 * Lists, creates, changes and deletes rooms, and lets users join and leave them. Editing and
 * deleting pass requireOwner before the statement that writes. An empty name, or an owner who
 * tries to leave, is answered with 0 rather than a refusal, and an unknown join code with -1.
 */
#include "demo-service/operations/Operations.h"
#include "demo-service/operations/Rows.h"

#include <QRegularExpression>

namespace demo {

namespace {

Response listRooms(const Call &call)
{
    call.world.leaveWalls(call.user().id);
    return Response::of(rows::rooms(call));
}

Response getRoom(const Call &call)
{
    return Response::of(rows::room(call));
}

Response listCategories(const Call &)
{
    using enum Category;
    constexpr std::pair<Category, const char *> categories[] = {
        {Club, "Club"},       {Community, "Community"}, {Course, "Course"}, {Organization, "Organization"},
        {Project, "Project"}, {School, "School"},       {Other, "Other"}};
    QJsonArray rows;
    // The size is read before the append, so Club gets order 1 and Other 7.
    for (const auto &[id, name] : categories)
        rows.append(
            QJsonObject{{"SubjectId", int(id)}, {"SubjectName", name}, {"SubjectOrder", rows.size() + 1}});
    return Response::of(rows);
}

Response addRoom(const Call &call)
{
    const Account &owner = call.user();
    if (call.text("fttle").isEmpty())
        return Response::of(0);
    return Response::of(call.world.addRoom(owner, call.text("fttle"), Category(call.number("cat"))).id);
}

Response editRoom(const Call &call)
{
    call.requireOwner(call.room().ownerId);
    if (call.text("fttle").isEmpty())
        return Response::of(0);
    call.world.db.run("UPDATE rooms SET name = ?, category = ? WHERE id = ?",
                      {call.text("fttle"), call.number("cat"), call.room().id});
    return Response::of(call.room().id);
}

Response deleteRoom(const Call &call)
{
    call.requireOwner(call.room().ownerId);
    call.world.db.run("DELETE FROM rooms WHERE id = ?", {call.room().id});
    return Response::of(1);
}

Response joinRoom(const Call &call)
{
    const Account &user = call.user();
    // The code is trimmed, so one pasted with spaces around it still matches.
    const auto room = call.world.room("code = ?", {call.text("code").trimmed()});
    if (!room)
        return Response::of(-1);
    // Joining gives the main space only; other spaces need a membership row of their own.
    call.world.addMember(room->id, mainSpace, user.id);
    return Response::of(room->key);
}

// The owner cannot leave a room, only delete it.
Response leaveRoom(const Call &call)
{
    if (call.room().ownerId == call.user().id)
        return Response::of(0);
    // No space is named, so the user's rows for the room's other spaces go too. Coming back by
    // code does not restore them.
    call.world.db.run("DELETE FROM members WHERE room = ? AND user = ?", {call.room().id, call.user().id});
    return Response::of(1);
}

Response invite(const Call &call)
{
    static const QRegularExpression separator(R"([\s,;]+)");
    const Room &room = call.room();
    // Nothing is sent. A run of blanks, commas and semicolons is one separator, and parts without
    // an @ are dropped, so three entries of which one is a bare name answer 2.
    const QStringList addresses = call.text("emails").split(separator).filter("@");
    qCInfo(lcService) << "The code" << room.joinCode << "of" << room.name << "would go to" << addresses;
    return Response::of(addresses.size());
}

} // namespace

Operations roomOperations()
{
    return {
        {"GetRooms", listRooms},           {"GetRooms_login", listRooms}, {"New_GetRoomOne", getRoom},
        {"GetCategories", listCategories}, {"AddNewKamro", addRoom},      {"EditRoom", editRoom},
        {"DeleteRoom", deleteRoom},        {"joinaroom", joinRoom},       {"UnRegisterToGroup", leaveRoom},
        {"new_invitetoroom", invite},
    };
}

} // namespace demo
