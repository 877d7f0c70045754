#include "model/vo/viewVO/login/PassRemindViewVO.h"

#include "controller/command/loginCommands/RemindPasswordCommand.h"
#include "model/consts/enums/AppViewType.h"

PassRemindViewVO::PassRemindViewVO()
    : BaseViewStateVO(AppViewType::PASS_REMIND_VIEW, "ForgotPasswordView")
{}

void PassRemindViewVO::remindPassword()
{
    m_reminding.send(kit::commandEvent<RemindPasswordCommand>(this, backEvent()));
}

#include "moc_PassRemindViewVO.cpp"
