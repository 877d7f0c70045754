#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"

// Joining a room by its code.
class JoinRoomViewVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    JoinRoomViewVO();

    kit::EventPtr joinSuccessEvent;
};
