#pragma once

#include "model/vo/viewVO/spaces/BaseSendingStateVO.h"

// The ways to invite people to the open room.
class InviteUserStateVO : public BaseSendingStateVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    InviteUserStateVO();

    Q_INVOKABLE void copyInviteCode();
    Q_INVOKABLE void sendByEmail();
    Q_INVOKABLE void inviteUsersFromContacts();
    // Returns to the wall once the invitations have gone out.
    Q_INVOKABLE void inviteUsers(const QString &emails);

    kit::EventPtr sendByEmailStateEvent;
    kit::EventPtr inviteUsersFromContactsEvent;
};
