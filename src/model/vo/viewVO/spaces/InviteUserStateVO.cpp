#include "model/vo/viewVO/spaces/InviteUserStateVO.h"

#include "model/consts/enums/AppViewType.h"

InviteUserStateVO::InviteUserStateVO()
    : BaseViewStateVO(AppViewType::INVITE_VIEW, "InviteUsersView")
{}

#include "moc_InviteUserStateVO.cpp"
