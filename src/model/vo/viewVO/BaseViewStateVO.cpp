#include "model/vo/viewVO/BaseViewStateVO.h"

#include "controller/helper/mobileHelper/MobileHelper.h"
#include "controller/utils/ga/GAUtil.h"
#include "kit/navigation/NavigationModel.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LoginModel.h"
#include "model/vo/viewVO/login/LoginViewVO.h"
#include "platform/IRuntime.h"

void BaseViewStateVO::goBack()
{
    kit::Commands::run(backEvent());
}

void BaseViewStateVO::logOut()
{
    ApplicationModel &application = ApplicationModel::instance();
    application.endSession();
    for (const auto &state : application.states)
        state->clearPersistData();

    LoginInfoVO &user = *application.userInfo();
    user.setKamroClientId({});
    user.setKamroSpecialKey({});
    user.credentials()->setPassword({});
    user.credentials()->setAccessToken({});
    user.persist();

    kit::Commands::run(LoginModel::instance().loginViewVO()->navigationEvent());
}

void BaseViewStateVO::exitApplication()
{
    platform::IRuntime::instance().quit();
}

void BaseViewStateVO::minimizeApplication()
{
    MobileHelper::minimizeApplication();
}

void BaseViewStateVO::onActive()
{
    setInitialized(true);
    setIsActive(true);

    const bool isStartView = metaObject() == &staticMetaObject;
    if (!isStartView)
        GAUtil::visitView(stateType());
}

void BaseViewStateVO::onInactive()
{
    setIsActive(false);
}

void BaseViewStateVO::clearBusyState()
{
    ApplicationModel::instance().setIsAppBusy(false);
}

bool BaseViewStateVO::isMovedForward() const
{
    const kit::StateVO *current = model() ? model()->currentState() : nullptr;
    return !current || !current->isPreviousForState(*this);
}

kit::EventPtr BaseViewStateVO::backEvent() const
{
    return previousState() ? previousState()->navigationEvent() : nullptr;
}

#include "moc_BaseViewStateVO.cpp"
