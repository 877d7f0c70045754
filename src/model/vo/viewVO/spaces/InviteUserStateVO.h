#pragma once

#include "model/vo/viewVO/BaseViewStateVO.h"

// The ways to invite people to the open room.
class InviteUserStateVO : public BaseViewStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    InviteUserStateVO();

    kit::EventPtr sendByEmailStateEvent;
    kit::EventPtr inviteUsersFromContactsEvent;
};
