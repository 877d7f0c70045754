#pragma once

#include "demo-service/http/Request.h"
#include "demo-service/world/World.h"

namespace demo {

// One request to an operation or upload handler. It yields only what the caller may see, or throws a Refusal.
class Call
{
public:
    Call(World &world, const Request &request)
        : world(world)
        , request(request)
    {}

    QString text(const QString &name) const { return request[name]; }
    int number(const QString &name) const { return request[name].toInt(); }
    bool flag(const QString &name) const { return request[name] == "true" || request[name] == "1"; }

    // An operation names these by "KamroClientkey" and "CourseKey"; an upload form has only their ids.
    const Account &user() const;
    const Room &room() const;

    // Each takes the names of the variables to read, as they differ from one operation to the next.
    int space(const QString &name) const;
    Card card(const QString &mediaId, const QString &feedbackId, const QString &pollId) const;
    Card poll(const QString &name) const;

    Card visible(const std::optional<Card> &card) const;
    // Passes for the user with that id and for the owner of the room.
    void requireOwner(int ownerId) const;

    // Posts as the user and pushes to the other members of the space.
    Card postCard(const Post &post) const;
    void postComment(const Card &card, const Post &post) const;

    World &world;
    const Request &request;

private:
    bool isUpload() const { return request.name.endsWith(".ashx"); }
    void announce(const Card &card, const Post &post, const Card &target) const;

    mutable std::optional<Account> m_user;
    mutable std::optional<Room> m_room;
};

} // namespace demo
