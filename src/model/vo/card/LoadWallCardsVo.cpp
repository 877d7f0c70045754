/*
 * Turns the target of a launch link or a push into a load; fields not named here keep their
 * defaults, so it asks for the newest page.
 */
#include "model/vo/card/LoadWallCardsVo.h"

#include "model/vo/InvokeDataVO.h"

LoadWallCardsVo LoadWallCardsVo::getFromInvokeData(const InvokeDataVO &target)
{
    return {.courseId = target.courseId(),
            .courseKey = target.courseKey(),
            .cardGroupId = target.groupId(),
            .hardRefresh = true,
            .loadRoom = 1};
}
