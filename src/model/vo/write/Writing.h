#pragma once

#include <QString>
#include <QStringList>

class MessageChangeVO;
class RoomVO;
class WallCommentVO;
class WallMessageVO;

// What a write makes, by its kind and all that it holds: a card's text, link and poll, a comment's text, a
// room's name. Two writings are the same only when all of it is.
struct Writing
{
    QString kind;
    QString text;
    QString link;
    QStringList answers;

    bool operator==(const Writing &) const = default;

    // A task's answers are the service's own, so its question says it all.
    static Writing ofCard(const MessageChangeVO &buffer);
    static Writing ofComment(const QString &text);
    static Writing ofRoom(const QString &name);
};

// Something that a load shows, told by its id, its author's client id and what it holds, as a write of the
// signed-in user's would have made it.
struct Written
{
    QString id;
    QString author;
    Writing writing;

    static Written of(const WallMessageVO &card);
    static Written of(const WallCommentVO &comment);
    static Written of(const RoomVO &room);
};
