#include "controller/helper/social/SocialSignIn.h"

#include "controller/helper/social/AuthorizationCodeGrant.h"
#include "controller/utils/PopupUtil.h"
#include "controller/utils/StringUtils.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LocaleModel.h"
#include "platform/IRuntime.h"

namespace {

void reportFailure()
{
    PopupUtil::showToast(localeText("Command.fail.login.alert"));
}

QString filled(const QString &pattern, const QString &value)
{
    return StringUtils::substitute(pattern, {QUrl::toPercentEncoding(value)});
}

} // namespace

int SocialSignIn::statusBarHeight() const
{
    return platform::capabilities().isIos() ? 20 : 0;
}

void SocialSignIn::runLoginViaGoogle()
{
    if (begin(GoogleConfig::provider()))
        showConsentPage();
}

void SocialSignIn::runLoginViaFacebook()
{
    if (!begin(FacebookConfig::provider()))
        return;

    // Only a visit's first attempt trusts the remembered user; a second one lets someone else sign in.
    const QString remembered =
        std::exchange(m_facebookInited, true) ? QString() : FacebookConfig::rememberedToken();
    if (remembered.isEmpty())
        showConsentPage();
    else
        fetchProfile(remembered, [this] { showConsentPage(); });
}

bool SocialSignIn::begin(const SocialProvider &provider)
{
    cancel();
    m_provider = provider;
    if (!ApplicationModel::instance().internetConnectionActive())
        PopupUtil::showToast(localeText("Command.fail.login.social.alert"));
    else if (provider.clientId.isEmpty())
        PopupUtil::showToast(localeText("Command.fail.login.social.unavailable"));
    else
        return true;
    return false;
}

void SocialSignIn::showConsentPage()
{
    m_grant = new AuthorizationCodeGrant(m_provider);
    m_grant->setParent(this);
    connect(m_grant, &AuthorizationCodeGrant::finished, this, &SocialSignIn::onAccessToken);
    setPageUrl(m_grant->start().toString(QUrl::FullyEncoded));
}

bool SocialSignIn::intercept(const QUrl &url)
{
    if (!m_grant || !m_grant->isRedirect(url))
        return false;
    if (m_grant->redeem(url))
        return true;

    // Refused. Facebook's page stays until the user goes back.
    if (isFacebook())
        return false;
    cancel();
    return true;
}

void SocialSignIn::onAccessToken(const QString &accessToken)
{
    cancel();
    if (accessToken.isEmpty())
        return reportFailure();
    if (isFacebook())
        FacebookConfig::rememberToken(accessToken);
    fetchProfile(accessToken, reportFailure);
}

void SocialSignIn::fetchProfile(const QString &accessToken, std::function<void()> onFailure)
{
    const platform::HttpRequest request{.url = QUrl(filled(m_provider.profilePattern, accessToken))};
    m_profileLoader.load(request, [this, accessToken, onFailure](const platform::HttpResponse &response) {
        const auto credentials = kit::TransformerUtil::create<CredentialsVO>(kit::parseJson(response.body));
        if (!response.isSuccess() || !credentials || credentials->id().isEmpty())
            return onFailure();

        credentials->setCredentialsType(m_provider.credentialsType);
        credentials->setAccessToken(accessToken);
        if (!m_provider.picturePattern.isEmpty())
            credentials->setPicture(filled(m_provider.picturePattern, credentials->id()));
        emit finished(credentials);
    });
}

void SocialSignIn::cancel()
{
    m_profileLoader.close();
    if (AuthorizationCodeGrant *grant = std::exchange(m_grant, nullptr)) {
        grant->disconnect(this);
        grant->deleteLater();
    }
    setPageUrl({});
}

void SocialSignIn::reset()
{
    cancel();
    m_facebookInited = false;
}

#include "moc_SocialSignIn.cpp"
