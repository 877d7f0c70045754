#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class RoomVO;
class UserVO;
class WallCommentVO;
class WallGroupVO;
class WallMessageVO;

// What the signed-in user may do with a room, a space, a member, a card or a comment. Null allows nothing.
class PermissionUtil : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("model/vo/room/RoomVO.h")
    Q_MOC_INCLUDE("model/vo/card/WallMessageVO.h")

public:
    Q_INVOKABLE static bool isRoomOwner(RoomVO *room);
    // Renaming it, and choosing its members. Nobody manages the main space.
    Q_INVOKABLE static bool canManageSpace(WallGroupVO *space);
    Q_INVOKABLE static bool isSpaceAdmin(WallGroupVO *space, UserVO *member);
    Q_INVOKABLE static bool canChangeStatus(WallGroupVO *space, UserVO *member);
    Q_INVOKABLE static bool canOpenOneToOne(UserVO *member);
    Q_INVOKABLE static bool isCommentOwner(WallCommentVO *comment);
    // Its author, and the owner of the room.
    Q_INVOKABLE static bool canDeleteComment(WallCommentVO *comment, RoomVO *room);

    Q_INVOKABLE static bool isMessageOwner(WallMessageVO *card);
    // Only its author edits a card, and no editor takes a poll.
    Q_INVOKABLE static bool canEditCard(WallMessageVO *card);
    // Making it public or private, and deleting it: its author and the room's owner.
    Q_INVOKABLE static bool canChangeCard(RoomVO *room, WallMessageVO *card);
    // Whether the card has a file to show, besides its text.
    Q_INVOKABLE static bool hasFile(WallMessageVO *card);
};
