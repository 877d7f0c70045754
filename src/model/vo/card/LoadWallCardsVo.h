#pragma once

#include <QString>

#include <memory>

class InvokeDataVO;
class RoomVO;

// What one load of a wall asks for. It is a value, so a load keeps the one that it started with.
struct LoadWallCardsVo
{
    static constexpr int NEWEST_PAGE = 0;
    static constexpr int OLDER_PAGE = 1;

    // The load of the room and the space that a launch link or a push names.
    static LoadWallCardsVo getFromInvokeData(const InvokeDataVO &target);

    QString courseId;
    QString courseKey;
    double cardGroupId = 0;
    bool hardRefresh = false; // the reply replaces the space's cards
    int pageNumber = NEWEST_PAGE;
    int loadGroups = 1;                // 1 asks for the room's spaces too
    std::shared_ptr<RoomVO> room = {}; // null stands for the selected room
    int loadRoom = 0;                  // 1 asks for the room itself too
};
