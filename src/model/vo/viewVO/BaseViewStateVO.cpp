/*
 * Gives screens their shared behaviour: going back, logging out, leaving the application and
 * tracking whether they are shown. Navigation is done by running a state's navigation event.
 * Log-out passes through the whole application, ending the session and clearing every state before
 * the user's record is emptied and the login screen opened.
 */
#include "model/vo/viewVO/BaseViewStateVO.h"

#include "controller/helper/mobileHelper/MobileHelper.h"
#include "controller/utils/appUtil/AppSpinnerUtil.h"
#include "controller/utils/ga/GAUtil.h"
#include "controller/utils/social/SocialConfig.h"
#include "kit/navigation/NavigationModel.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LoginModel.h"
#include "model/model/UnansweredWrites.h"
#include "model/vo/viewVO/login/LoginViewVO.h"
#include "platform/IRuntime.h"

namespace {

void signOutOfProviders(const CredentialsVO &credentials)
{
    if (credentials.credentialsType() == CredentialType::FACEBOOK)
        FacebookConfig::logout(credentials.accessToken());
    else if (credentials.credentialsType() == CredentialType::GOOGLE)
        GoogleConfig::logout(credentials.accessToken());
    // Whatever becomes of the revocation, and even if the remembered user never got as far as signing in.
    FacebookConfig::rememberToken({});
}

} // namespace

void BaseViewStateVO::goBack()
{
    kit::Commands::run(backEvent());
}

void BaseViewStateVO::logOut()
{
    ApplicationModel &application = ApplicationModel::instance();
    application.endSession();
    UnansweredWrites::instance().endSession();
    // Whatever a push or a link of this session named is no concern of whoever signs in next.
    application.invokeData.reset();
    for (const auto &state : application.states)
        state->clearPersistData();

    LoginInfoVO &user = *application.userInfo();
    // Must come before the access token is cleared below, since the providers' log-out is given
    // that token.
    signOutOfProviders(*user.credentials());
    user.setKamroClientId({});
    user.setKamroSpecialKey({});
    user.credentials()->setPassword({});
    user.credentials()->setAccessToken({});
    // Overwrites the stored secrets with empty ones; without it the next start would read the old
    // ones back. The e-mail and the kind of sign-in are kept.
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

    // metaObject() is virtual and names the object's own class, so this holds only for a plain
    // BaseViewStateVO, whose visits are not reported.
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
    AppSpinnerUtil::instance().lowerKeptUntilShown();
}

bool BaseViewStateVO::isMovedForward() const
{
    // By now the current state is the one being entered. Having no model or no current state
    // counts as forward.
    const kit::StateVO *current = model() ? model()->currentState() : nullptr;
    return !current || !current->isPreviousForState(*this);
}

kit::EventPtr BaseViewStateVO::backEvent() const
{
    return previousState() ? previousState()->navigationEvent() : nullptr;
}

#include "moc_BaseViewStateVO.cpp"
