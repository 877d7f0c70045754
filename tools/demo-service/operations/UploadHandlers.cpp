/*
 * Handles the forms that carry a file: cards, comments, polls with a picture, and avatars. The
 * file is checked while the arguments are built, so a refusal is thrown before anything is posted
 * or stored. The handlers have the same signature as the other operations and are found through
 * the same look-up.
 */
#include "demo-service/operations/Operations.h"

namespace demo {

namespace {

// In bytes; a file of exactly this size still passes.
constexpr qsizetype largestFile = 110'000'000;

Media fileOf(const Call &call)
{
    if (call.request.fileBytes.isEmpty())
        throw Refusal{400, "The form holds no file."};
    if (call.request.fileBytes.size() > largestFile)
        throw Refusal{413, "The file is too big."};
    return Media::uploaded(call.request.fileName, call.request.fileBytes);
}

Media pictureOf(const Call &call)
{
    Media file = fileOf(call);
    if (file.kind() != MediaKind::Picture)
        throw Refusal{400, "The file is not a picture."};
    return file;
}

// Nothing is converted, so the client never has to wait before it reloads.
Response ready()
{
    return Response::of("refresh now");
}

Response uploadCard(const Call &call)
{
    call.postCard({.text = call.text("Descc"), .media = fileOf(call)});
    return ready();
}

Response uploadComment(const Call &call)
{
    call.postComment(call.card("MediaId", "FeedId", "PoolId"),
                     {.text = call.text("Descc"), .media = fileOf(call)});
    return ready();
}

Response uploadPoll(const Call &call)
{
    call.postCard({.text = call.text("Question"), .media = pictureOf(call), .poll = pollOf(call)});
    return ready();
}

Response uploadAvatar(const Call &call)
{
    const Media picture = pictureOf(call);
    call.world.setAvatar(call.user(), picture);
    // The answer is the new picture's address, not the request to refresh that the other uploads
    // give.
    return Response::of(call.world.avatarUrl(call.user().uniqueKey, picture.name));
}

} // namespace

Operations uploadHandlers()
{
    return {
        {"Uploader.ashx", uploadCard},
        {"UploaderComm.ashx", uploadComment},
        {"Poller.ashx", uploadPoll},
        {"Avattar.ashx", uploadAvatar},
    };
}

} // namespace demo
