#include "controller/helper/social/AuthorizationCodeGrant.h"

#include <QNetworkAccessManager>
#include <QUrlQuery>
#include <QUuid>

AuthorizationCodeGrant::AuthorizationCodeGrant(const SocialProvider &provider)
    : m_redirectUrl(provider.redirectUrl)
{
    constexpr int idleTimeoutMs = 20000;
    auto *network = new QNetworkAccessManager(&m_flow);
    network->setTransferTimeout(idleTimeoutMs);

    m_flow.setNetworkAccessManager(network);
    m_flow.setReplyHandler(this);
    m_flow.setAuthorizationUrl(provider.authUrl);
    m_flow.setAccessTokenUrl(provider.tokenUrl);
    m_flow.setClientIdentifier(provider.clientId);
    m_flow.setClientIdentifierSharedKey(provider.secret);
    m_flow.setScope(provider.scope);
    // Qt's own state is short, and comes from a generator that can be predicted.
    m_flow.setState(QUuid::createUuid().toString(QUuid::Id128));
}

QUrl AuthorizationCodeGrant::start()
{
    QUrl page;
    const auto connection =
        connect(&m_flow, &QAbstractOAuth::authorizeWithBrowser, [&page](const QUrl &url) { page = url; });
    m_flow.grant();
    disconnect(connection);
    return page;
}

bool AuthorizationCodeGrant::isRedirect(const QUrl &url) const
{
    return url.matches(m_redirectUrl, QUrl::RemoveQuery | QUrl::RemoveFragment);
}

bool AuthorizationCodeGrant::redeem(const QUrl &redirect)
{
    const QUrlQuery query(redirect);
    const QString code = query.queryItemValue("code", QUrl::FullyDecoded);
    if (code.isEmpty() || query.queryItemValue("state") != m_flow.state())
        return false;

    emit callbackReceived({{"code", code}, {"state", m_flow.state()}});
    return true;
}

void AuthorizationCodeGrant::networkReplyFinished(QNetworkReply *reply)
{
    // The base tells the flow of a token, but tells nobody of a failure.
    QOAuthOobReplyHandler::networkReplyFinished(reply);
    emit finished(m_flow.token());
}

#include "moc_AuthorizationCodeGrant.cpp"
