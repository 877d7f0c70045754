/*
 * Opens the sign-in form with the email of the sign-in record.
 */
#include "model/vo/viewVO/login/LoginViewVO.h"

#include "controller/command/notification/RefreshPushTokenCommand.h"
#include "model/consts/enums/AppViewType.h"

LoginViewVO::LoginViewVO()
    : BaseLoginViewVO(AppViewType::LOGIN_VIEW, "LoginView")
{}

void LoginViewVO::savePushToken()
{
    kit::Commands::run<RefreshPushTokenCommand>(this);
}

void LoginViewVO::resetForm()
{
    BaseLoginViewVO::resetForm();
    // This comes after the base call, which empties the email.
    setEmail(userInfo()->credentials()->email());
}

#include "moc_LoginViewVO.cpp"
