/*
 * Gives C++ and QML one lasting state object for each sign-in screen.
 */
#pragma once

#include "kit/Singleton.h"
#include "kit/reflections/Field.h"

// Declared only: code that uses a state's members must include its header itself.
class IntroViewVO;
class LoginViewVO;
class PassRemindViewVO;
class RegisterViewVO;

// The states of the sign-in screens.
class LoginModel : public QObject
{
    Q_OBJECT
    KIT_QML_SINGLETON(LoginModel)
    KIT_CONSTANT_OBJECT(RegisterViewVO, registerViewVO)
    KIT_CONSTANT_OBJECT(LoginViewVO, loginViewVO)
    KIT_CONSTANT_OBJECT(IntroViewVO, introViewVO)
    KIT_CONSTANT_OBJECT(PassRemindViewVO, passRemindViewVO)

private:
    LoginModel();
};
