/*
 * Sends the typed credentials down the same path as a social sign-in, and leads to the password
 * reminder.
 */
#pragma once

#include "model/vo/viewVO/login/BaseLoginViewVO.h"

// The sign-in screen.
class LoginViewVO : public BaseLoginViewVO
{
    Q_OBJECT
    KIT_QML_TYPE

public:
    LoginViewVO();

    Q_INVOKABLE void runLoginViaKamro() { finishLogin(typedCredentials()); }
    Q_INVOKABLE void goToPassRemindView() { kit::Commands::run(passRemindEvent); }
    void savePushToken();

    void resetForm() override;

    kit::EventPtr passRemindEvent;
};
