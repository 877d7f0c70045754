/*
 * Registers with the typed credentials and a name, through the shared sign-in request.
 */
#include "model/vo/viewVO/login/RegisterViewVO.h"

#include "controller/command/loginCommands/SignInCommands.h"
#include "model/consts/enums/AppViewType.h"

RegisterViewVO::RegisterViewVO()
    : BaseLoginViewVO(AppViewType::REGISTER_VIEW, "RegisterView")
{}

void RegisterViewVO::registerNewUser()
{
    const auto credentials = typedCredentials();
    // The name has to be in before signIn(), which turns the credentials into JSON.
    credentials->setName(m_name);
    userInfo()->setCredentials(credentials);
    signIn(kit::commandClass<RegisterNewUserCommand>);
}

void RegisterViewVO::resetForm()
{
    BaseLoginViewVO::resetForm();
    setName({});
}

#include "moc_RegisterViewVO.cpp"
