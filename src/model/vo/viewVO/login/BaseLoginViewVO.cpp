/*
 * Carries typed and social sign-ins along one path: finishLogin() stores the credentials in the
 * sign-in record, and signIn() sends that record. The credentials must be in the record before
 * signIn() runs, since it reads them from there. Leaving the screen gives up the request and
 * resets the social sign-in.
 */
#include "model/vo/viewVO/login/BaseLoginViewVO.h"

#include "controller/command/loginCommands/PrepareBaseLoginViewCommand.h"
#include "controller/command/loginCommands/SignInCommands.h"
#include "model/model/ApplicationModel.h"
#include "platform/IRuntime.h"
#include "platform/Settings.h"

BaseLoginViewVO::BaseLoginViewVO(const QString &stateType, const QString &view)
    : BaseViewStateVO(stateType, view, kit::commandClass<PrepareBaseLoginViewCommand>)
    , m_social(std::make_shared<SocialSignIn>())
{
    connect(m_social.get(), &SocialSignIn::finished, this, &BaseLoginViewVO::finishLogin);
}

void BaseLoginViewVO::openTerms()
{
    // The path is joined on as it stands, so the SiteUrl setting has to end with a slash.
    platform::IRuntime::instance().openUrl(
        QUrl(platform::setting(platform::Setting::SiteUrl) + "Kamro/terms.html"));
}

void BaseLoginViewVO::resetForm()
{
    setEmail({});
    setPassword({});
}

void BaseLoginViewVO::onActive()
{
    BaseViewStateVO::onActive();
    // Reading spends it: a run that began with a sign-in screen has no first open.
    ApplicationModel::instance().firstOpen();
}

void BaseLoginViewVO::onInactive()
{
    BaseViewStateVO::onInactive();
    m_signingIn.forget();
    m_social->reset();
}

std::shared_ptr<CredentialsVO> BaseLoginViewVO::typedCredentials() const
{
    auto credentials = std::make_shared<CredentialsVO>();
    credentials->setCredentialsType(CredentialType::DEFAULT);
    credentials->setEmail(m_email);
    credentials->setPassword(m_password);
    return credentials;
}

void BaseLoginViewVO::finishLogin(const std::shared_ptr<CredentialsVO> &credentials)
{
    m_userInfo->setCredentials(credentials);
    signIn(kit::commandClass<CheckUserByUserActionCommand>);
}

void BaseLoginViewVO::signIn(kit::CommandClass command)
{
    // The JSON tells a repeat from a new request: the same credentials give the same text, and a
    // corrected password gives another.
    m_signingIn.ask(command, m_userInfo, finishLoginEvent,
                    kit::TransformerUtil::toJson(*m_userInfo->credentials()));
}

#include "moc_BaseLoginViewVO.cpp"
