#pragma once

#include "controller/utils/social/SocialConfig.h"

#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthOobReplyHandler>

// One OAuth 2 exchange, whose redirect is caught in the web view instead of being served.
class AuthorizationCodeGrant : public QOAuthOobReplyHandler
{
    Q_OBJECT

public:
    explicit AuthorizationCodeGrant(const SocialProvider &provider);

    // Starts the exchange, and answers the address of the provider's consent page.
    QUrl start();
    bool isRedirect(const QUrl &url) const;
    // Goes on to fetch the token. False, and nothing follows, unless the redirect grants this very request.
    bool redeem(const QUrl &redirect);

    QString callback() const override { return m_redirectUrl.toString(); }

signals:
    // The token is empty when the provider did not hand one out.
    void finished(const QString &accessToken);

protected:
    void networkReplyFinished(QNetworkReply *reply) override;

private:
    QUrl m_redirectUrl;
    QOAuth2AuthorizationCodeFlow m_flow;
};
