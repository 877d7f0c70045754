#pragma once

// The kind of a card's or a comment's media. Those below 100 are the service's; the client derives the
// others.
namespace MediaKind {
enum : int {
    PREVIEW_IMAGE = 1,
    PREVIEW_VIDEO = 2,
    PDF = 3,
    IMAGE = 4,
    DOC = 5,
    VIDEO = 6,
    XLS = 7,
    PDF2 = 8,
    DOC2 = 9,
    XLS2 = 10,
    PPT = 11,
    PPT2 = 12,
    ANIMATION = 13,
    LINK = 14,
    YOUTUBE = 15,
    AUDIO = 18,
    ROOM_SHARED_OBJECT = 20,
    GOOOGLE_LINK = 114,
    POLL = 200,
    POLL_TASK = 201,
};
} // namespace MediaKind
