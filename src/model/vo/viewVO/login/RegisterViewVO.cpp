#include "model/vo/viewVO/login/RegisterViewVO.h"

#include "model/consts/enums/AppViewType.h"

RegisterViewVO::RegisterViewVO()
    : BaseViewStateVO(AppViewType::REGISTER_VIEW, "RegisterView")
{}

#include "moc_RegisterViewVO.cpp"
