/*
 * Points a login state at the application's user record, resets its form and sets its way back,
 * then completes with that same state as the result.
 */
#include "controller/command/loginCommands/PrepareBaseLoginViewCommand.h"

#include "model/model/ApplicationModel.h"
#include "model/model/LoginModel.h"
#include "model/vo/viewVO/login/BaseLoginViewVO.h"
#include "model/vo/viewVO/login/IntroViewVO.h"

void PrepareBaseLoginViewCommand::execute()
{
    const auto state = data().object<BaseLoginViewVO>();
    state->setUserInfo(ApplicationModel::instance().userInfo());
    state->resetForm();
    state->setPreviousState(LoginModel::instance().introViewVO().get());
    onComplete(state);
}
