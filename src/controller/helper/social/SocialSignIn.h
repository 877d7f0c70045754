#pragma once

#include "controller/utils/social/SocialConfig.h"
#include "model/vo/login/CredentialsVO.h"
#include "platform/HttpLoader.h"

class AuthorizationCodeGrant;

// Takes a user through a provider's pages, and turns the profile of their account into credentials.
class SocialSignIn : public kit::ValueObject
{
    Q_OBJECT
    KIT_QML_TYPE
    // The page that the web view opens with; empty while there is no web view.
    KIT_FIELD(QString, pageUrl, setPageUrl)
    Q_PROPERTY(int statusBarHeight READ statusBarHeight CONSTANT)

public:
    Q_INVOKABLE void runLoginViaGoogle();
    Q_INVOKABLE void runLoginViaFacebook();
    // The web view asks this before it goes anywhere. True: the address is ours, and is not to be loaded.
    Q_INVOKABLE bool intercept(const QUrl &url);
    // Removes the web view, and drops whatever was under way.
    Q_INVOKABLE void cancel();
    // For a new visit to the screen.
    void reset();

    int statusBarHeight() const;

signals:
    void finished(const std::shared_ptr<CredentialsVO> &credentials);

private:
    bool begin(const SocialProvider &provider);
    void showConsentPage();
    void onAccessToken(const QString &accessToken);
    void fetchProfile(const QString &accessToken, std::function<void()> onFailure);
    bool isFacebook() const { return m_provider.credentialsType == CredentialType::FACEBOOK; }

    SocialProvider m_provider;
    QPointer<AuthorizationCodeGrant> m_grant; // a child
    platform::HttpLoader m_profileLoader;
    bool m_facebookInited = false;
};
