/*
 * Describes each provider's sign-in from the application's settings, and revokes tokens on logout.
 * Addresses are joined from a base setting and a fixed path without a separator, so each base has
 * to end with a slash. The Facebook token is also kept in the encrypted store, under one key for
 * reading and writing.
 */
#include "controller/utils/social/SocialConfig.h"

#include "model/model/ApplicationModel.h"
#include "platform/HttpLoader.h"
#include "platform/IEncryptedStore.h"
#include "platform/Settings.h"

using platform::setting;
using enum platform::Setting;

namespace {

const QString FACEBOOK_TOKEN_ITEM = "facebookAccessToken";

// Nothing here handles the answer, so a logout cannot tell its caller whether the token was
// revoked. The application model is passed along instead of an object of the caller's.
void revoke(const QString &address, const platform::UrlVariables &variables)
{
    platform::HttpLoader::fetch(platform::HttpRequest::get(address, variables),
                                &ApplicationModel::instance());
}

} // namespace

SocialProvider GoogleConfig::provider()
{
    // picturePattern is left unset, since Google's profile brings the picture.
    return {.credentialsType = CredentialType::GOOGLE,
            .authUrl = QUrl(setting(GoogleAccountsUrl) + "o/oauth2/auth"),
            .tokenUrl = QUrl(setting(GoogleAccountsUrl) + "o/oauth2/token"),
            .clientId = setting(GoogleClientId),
            .secret = setting(GoogleSecret),
            .scope = "openid profile email",
            .redirectUrl = QUrl(setting(GoogleRedirectUrl)),
            .profilePattern = setting(GoogleApiUrl) + "oauth2/v1/userinfo?access_token={0}"};
}

void GoogleConfig::logout(const QString &accessToken)
{
    revoke(setting(GoogleAccountsUrl) + "o/oauth2/revoke", {{"token", accessToken}});
}

SocialProvider FacebookConfig::provider()
{
    const QString graph = setting(FacebookGraphUrl);
    // The secret is what follows the first bar of the app token: "12|ab" gives "ab", and a token
    // without a bar gives empty text.
    return {.credentialsType = CredentialType::FACEBOOK,
            .authUrl = QUrl(setting(FacebookUrl) + "dialog/oauth"),
            .tokenUrl = QUrl(graph + "oauth/access_token"),
            .clientId = setting(FacebookAppId),
            .secret = setting(FacebookAppToken).section('|', 1),
            .scope = "public_profile,email,user_friends",
            .redirectUrl = QUrl(setting(FacebookRedirectUrl)),
            .profilePattern = graph + "me?fields=id,name,email&access_token={0}",
            .picturePattern = graph + "{0}/picture?type=large"};
}

void FacebookConfig::logout(const QString &accessToken)
{
    // The request is a GET, so the deletion is asked for by the `method` variable, which the Graph
    // API takes in place of the HTTP verb.
    revoke(setting(FacebookGraphUrl) + "me/permissions",
           {{"method", "delete"}, {"access_token", accessToken}});
}

QString FacebookConfig::rememberedToken()
{
    return platform::IEncryptedStore::instance().item(FACEBOOK_TOKEN_ITEM);
}

void FacebookConfig::rememberToken(const QString &accessToken)
{
    platform::IEncryptedStore::instance().setItem(FACEBOOK_TOKEN_ITEM, accessToken.toUtf8());
}
