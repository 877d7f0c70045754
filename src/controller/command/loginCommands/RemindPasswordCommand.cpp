/*
 * Sends the trimmed address of the reminder state to the service and judges the reply by its
 * number. An invalid address fails before any request goes out.
 */
#include "controller/command/loginCommands/RemindPasswordCommand.h"

#include "controller/utils/EmailValidator.h"
#include "controller/utils/PopupUtil.h"
#include "model/vo/viewVO/login/PassRemindViewVO.h"

std::shared_ptr<PassRemindViewVO> RemindPasswordCommand::state() const
{
    return data().object<PassRemindViewVO>();
}

void RemindPasswordCommand::execute()
{
    RemoteCommand::execute();

    const QString address = state()->remindEmail().trimmed();
    if (!EmailValidator::isValid(address))
        return fail(localeText("Command.loginView.forgot.request.invalidEmail"));
    service().forgot(address, handler([this](const kit::RestResultEvent &event) { onResult(event); }),
                     handler([this] {
                         // A lost call is reported only to a user who is still waiting for it on
                         // the reminder.
                         if (!leadsOn())
                             return onFault();
                         fail(localeText("Command.fail.connectionError.alert"));
                     }));
}

void RemindPasswordCommand::onResult(const kit::RestResultEvent &event)
{
    if (!leadsOn())
        return onFault();
    // A reply of 1 counts as sent, while 0 or less is reported as an unknown address. The typed
    // address then stays in the field, since it is cleared only after a success.
    if (kit::toInt32(kit::toNumber(event.result)) <= 0)
        return fail(localeText("Command.loginView.forgot.request.emailNotFound"));

    PopupUtil::showToast(localeText("Command.loginView.forgot.request.passWasSentToEmail"));
    state()->setRemindEmail({});
    onComplete();
}
