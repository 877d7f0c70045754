#include "model/vo/viewVO/login/PassRemindViewVO.h"

#include "model/consts/enums/AppViewType.h"

PassRemindViewVO::PassRemindViewVO()
    : BaseViewStateVO(AppViewType::PASS_REMIND_VIEW, "ForgotPasswordView")
{}

#include "moc_PassRemindViewVO.cpp"
