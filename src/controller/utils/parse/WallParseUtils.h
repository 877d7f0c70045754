#pragma once

#include "model/vo/card/LoadWallCardsVo.h"

#include <QJsonValue>

class WallGroupVO;

// The merges of the room, the spaces and the cards that a reply brings. Each takes that member of the reply.
class WallParseUtils
{
public:
    WallParseUtils() = delete;

    // Merges the first row into the rooms list and selects that room. Null, with nothing changed, for no row.
    static std::shared_ptr<RoomVO> syncRoom(const QJsonValue &rows);
    // What is no list of rows leaves the spaces as they are. Each space's delay follows its fresh count.
    static void syncGroups(RoomVO &room, const QJsonValue &rows);
    // Makes that space the current one. A space that the room does not list is added, without a name.
    static void updateCurrentGroup(RoomVO &room, double groupId);

    // Known cards are updated in place and none is removed, unless the load is a hard refresh.
    static void syncCards(WallGroupVO &space, const QJsonValue &rows, const LoadWallCardsVo &load);
    // After a merge: decides whether older cards are left on the server. One older page brings them all.
    static void updateHistory(WallGroupVO &space, int loadedPage);
};
