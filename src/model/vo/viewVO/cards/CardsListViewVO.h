#pragma once

#include "model/vo/card/WallMessageVO.h"
#include "model/vo/viewVO/ConditionalUpdateViewStateVO.h"

// The wall of the open room's current space.
class CardsListViewVO : public ConditionalUpdateViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE
    KIT_OBJECT_FIELD(WallMessageVO, selectedWallMessage, setSelectedWallMessage)

public:
    CardsListViewVO();

    void reloadCardsForRoom() {}
    void reloadCardsFromNotification() {}

    kit::EventPtr changeSpaceStateEvent;
    kit::EventPtr inviteUsersStateEvent;
    kit::EventPtr linkCardStateEvent;
    kit::EventPtr alertCardStateEvent;
    kit::EventPtr pollCardStateEvent;
    kit::EventPtr imageCardStateEvent;
    kit::EventPtr videoCardStateEvent;
    kit::EventPtr fileCardStateEvent;
    kit::EventPtr cardDetailStateEvent;
};
