/*
 * Checks the typed addresses before sending them as one text, and starts each visit with an empty
 * field.
 */
#include "model/vo/viewVO/spaces/SendByEmailStateVO.h"

#include "controller/command/user/InviteUserCommand.h"
#include "controller/utils/EmailValidator.h"
#include "controller/utils/PopupUtil.h"
#include "model/consts/enums/AppViewType.h"

SendByEmailStateVO::SendByEmailStateVO()
    : BaseSendingStateVO(AppViewType::SEND_BY_EMAIL_VIEW, "SendByEmailView")
{}

void SendByEmailStateVO::inviteUsers(const QString &emails)
{
    if (emails.isEmpty())
        return;
    // One bad address stops the whole text, so the good ones before it are not sent either.
    if (const QString invalid = EmailValidator::firstInvalid(emails); !invalid.isEmpty())
        return PopupUtil::showAlert(localeText("SendByEmailView.invalidEmail", {invalid}));
    send(kit::commandEvent<InviteUserCommand>(emails, backEvent()));
}

void SendByEmailStateVO::onActive()
{
    BaseSendingStateVO::onActive();
    // Done on entry, so whatever the last visit left in the field is gone.
    clearViewState();
}

#include "moc_SendByEmailStateVO.cpp"
