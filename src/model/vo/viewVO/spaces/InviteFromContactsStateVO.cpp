#include "model/vo/viewVO/spaces/InviteFromContactsStateVO.h"

#include "model/consts/enums/AppViewType.h"

InviteFromContactsStateVO::InviteFromContactsStateVO()
    : BaseViewStateVO(AppViewType::SEND_BY_EMAIL_VIEW, "InviteUsersFromContactsView")
{}

#include "moc_InviteFromContactsStateVO.cpp"
