/*
 * Asks for a password reminder, and gives the ask up when the screen is left.
 */
#include "model/vo/viewVO/login/PassRemindViewVO.h"

#include "controller/command/loginCommands/RemindPasswordCommand.h"
#include "model/consts/enums/AppViewType.h"

PassRemindViewVO::PassRemindViewVO()
    : BaseViewStateVO(AppViewType::PASS_REMIND_VIEW, "ForgotPasswordView")
{}

void PassRemindViewVO::remindPassword()
{
    // Spaces around the address are cut off, so they do not make it a different ask.
    m_reminding.ask(kit::commandClass<RemindPasswordCommand>, this, backEvent(), m_remindEmail.trimmed());
}

void PassRemindViewVO::onInactive()
{
    BaseViewStateVO::onInactive();
    m_reminding.forget();
}

#include "moc_PassRemindViewVO.cpp"
