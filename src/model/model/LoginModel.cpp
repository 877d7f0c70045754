/*
 * Makes all four sign-in states when the singleton is built; make_shared needs their complete
 * types, hence the includes.
 */
#include "model/model/LoginModel.h"

#include "model/vo/viewVO/login/IntroViewVO.h"
#include "model/vo/viewVO/login/LoginViewVO.h"
#include "model/vo/viewVO/login/PassRemindViewVO.h"
#include "model/vo/viewVO/login/RegisterViewVO.h"

LoginModel::LoginModel()
    : m_registerViewVO(std::make_shared<RegisterViewVO>())
    , m_loginViewVO(std::make_shared<LoginViewVO>())
    , m_introViewVO(std::make_shared<IntroViewVO>())
    , m_passRemindViewVO(std::make_shared<PassRemindViewVO>())
{}

#include "moc_LoginModel.cpp"
