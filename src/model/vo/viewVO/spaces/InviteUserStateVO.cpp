/*
 * Copies the open room's invite code, leads on to the e-mail and contacts screens through events
 * set from outside, and sends invitations for addresses given directly.
 */
#include "model/vo/viewVO/spaces/InviteUserStateVO.h"

#include "controller/command/user/InviteUserCommand.h"
#include "model/consts/enums/AppViewType.h"
#include "model/model/RoomsModel.h"
#include "model/vo/room/RoomVO.h"
#include "platform/IRuntime.h"

InviteUserStateVO::InviteUserStateVO()
    : BaseSendingStateVO(AppViewType::INVITE_VIEW, "InviteUsersView")
{}

void InviteUserStateVO::copyInviteCode()
{
    // With no room selected, the clipboard keeps what it had.
    if (const auto room = RoomsModel::selectedRoom())
        platform::IRuntime::instance().setClipboardText(room->inviteCode());
}

void InviteUserStateVO::sendByEmail()
{
    kit::Commands::run(sendByEmailStateEvent);
}

void InviteUserStateVO::inviteUsersFromContacts()
{
    kit::Commands::run(inviteUsersFromContactsEvent);
}

void InviteUserStateVO::inviteUsers(const QString &emails)
{
    // Going back is the request's completion event, so it does not happen if the user has already
    // left.
    send(kit::commandEvent<InviteUserCommand>(emails, backEvent()));
}

#include "moc_InviteUserStateVO.cpp"
