#include "model/vo/viewVO/login/PassRemindViewVO.h"

#include "controller/command/loginCommands/RemindPasswordCommand.h"
#include "model/consts/enums/AppViewType.h"

PassRemindViewVO::PassRemindViewVO()
    : BaseViewStateVO(AppViewType::PASS_REMIND_VIEW, "ForgotPasswordView")
{}

void PassRemindViewVO::remindPassword()
{
    if (m_isReminding)
        return;
    setIsReminding(true);
    kit::Commands::run<RemindPasswordCommand>(this, backEvent());
}

#include "moc_PassRemindViewVO.cpp"
