#include "model/vo/viewVO/rooms/ProfileViewVO.h"

#include "model/consts/enums/AppViewType.h"

ProfileViewVO::ProfileViewVO()
    : BaseViewStateVO(AppViewType::EDIT_PROFILE_VIEW, "ProfileView")
{}

#include "moc_ProfileViewVO.cpp"
