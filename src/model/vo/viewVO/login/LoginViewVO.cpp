#include "model/vo/viewVO/login/LoginViewVO.h"

#include "controller/command/notification/RefreshPushTokenCommand.h"
#include "model/consts/enums/AppViewType.h"

LoginViewVO::LoginViewVO()
    : BaseViewStateVO(AppViewType::LOGIN_VIEW, "LoginView")
{}

void LoginViewVO::savePushToken()
{
    kit::Commands::run<RefreshPushTokenCommand>(this);
}

#include "moc_LoginViewVO.cpp"
