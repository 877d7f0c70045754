#include "demo-service/site/SocialProviders.h"

#include "demo-service/seed/Names.h"
#include "demo-service/site/Pages.h"

namespace demo {

namespace {

QString orRandom(const QString &value)
{
    return value.isEmpty() ? randomKey() : value;
}

Response oauthError(const QString &code)
{
    return Response::of(QJsonObject{{"error", code}}, 400);
}

// The form sends the same request again, with the decision added.
Response consentPage(const QString &title, const QString &name, const QString &email, const Request &request)
{
    QString fields;
    for (const auto &[variable, value] : request.variables.asKeyValueRange()) {
        fields += QString(R"(<input type="hidden" name="%1" value="%2">)")
                      .arg(variable.toHtmlEscaped(), value.toHtmlEscaped());
    }
    const QString content = R"(
        <p><b>%1</b><br><small>%2</small></p>
        <p>Kamro would like to know your name, e-mail address and picture.</p>
        <form>%3
          <button id="allow" name="decision" value="allow" autofocus>Allow</button>
          <button id="deny" name="decision" value="deny">Deny</button>
        </form>
        <p><small>This is the demo service. No real account is involved.</small></p>)";
    return page("Continue with " + title, content.arg(name, email, fields));
}

} // namespace

SocialProviders::SocialProviders(World &world, const Options &options)
    : m_world(world)
    , m_google{.path = "google",
               .title = "Google",
               .clientId = orRandom(options.googleClientId),
               .secret = orRandom(options.googleSecret),
               .userId = "108000000000000000001",
               .userName = "Maya Levin",
               .userEmail = people::maya}
    , m_facebook{.path = "facebook",
                 .title = "Facebook",
                 .clientId = orRandom(options.facebookAppId),
                 .secret = orRandom(options.facebookAppToken.section('|', 1)),
                 .userId = "100000000000002",
                 .userName = "Omar Haddad",
                 .userEmail = people::omar}
{}

Response SocialProviders::respond(const Request &request)
{
    const QString &path = request.name;
    Provider &provider = request.isUnder(m_google.path) ? m_google : m_facebook;

    if (path == "google/o/oauth2/auth" || path == "facebook/dialog/oauth")
        return authorize(provider, request);
    if (path == "google/o/oauth2/token" || path == "facebook/oauth/access_token")
        return exchange(provider, request);
    if (path == "google/oauth2/v1/userinfo" || path == "facebook/me")
        return profile(provider, request["access_token"]);
    if (path == "google/o/oauth2/revoke")
        return revoke(provider, request["token"]);
    if (path == "facebook/me/permissions" && request["method"] == "delete")
        return revoke(provider, request["access_token"]);
    if (path == provider.path + '/' + provider.userId + "/picture")
        return {.contentType = "image/jpeg",
                .body = Artwork{Motif::Portrait, &provider == &m_facebook}.render()};
    throw Refusal{404, "There is no such page."};
}

QString SocialProviders::grant(const QString &provider)
{
    const Provider &issuer = provider == m_google.path ? m_google : m_facebook;
    const QString token = randomKey();
    m_world.db.run("INSERT INTO grants VALUES (?, ?, ?, ?)",
                   {token, issuer.path, issuer.userName, issuer.userEmail});
    return token;
}

QMap<QString, QString> SocialProviders::environment() const
{
    return {
        {"KAMRO_GOOGLE_ACCOUNTS_URL", m_world.url + "google/"},
        {"KAMRO_GOOGLE_API_URL", m_world.url + "google/"},
        {"KAMRO_GOOGLE_CLIENT_ID", m_google.clientId},
        {"KAMRO_GOOGLE_SECRET", m_google.secret},
        {"KAMRO_FACEBOOK_URL", m_world.url + "facebook/"},
        {"KAMRO_FACEBOOK_GRAPH_URL", m_world.url + "facebook/"},
        {"KAMRO_FACEBOOK_APP_ID", m_facebook.clientId},
        {"KAMRO_FACEBOOK_APP_TOKEN", m_facebook.clientId + '|' + m_facebook.secret},
    };
}

Response SocialProviders::authorize(Provider &provider, const Request &request)
{
    if (request["client_id"] != provider.clientId)
        return oauthError("invalid_client");
    if (request["redirect_uri"] != redirectUrl())
        return oauthError("redirect_uri_mismatch");
    if (request.variables.value("response_type", "code") != "code")
        return oauthError("unsupported_response_type");
    if (!request.variables.contains("decision"))
        return consentPage(provider.title, provider.userName, provider.userEmail, request);

    const QString outcome = request["decision"] == "allow" ? "code=" + *provider.codes.insert(randomKey())
                                                           : "error=access_denied";
    return {.status = 302,
            .location = (redirectUrl() + '?' + outcome).toUtf8()
                        + "&state=" + QUrl::toPercentEncoding(request["state"])};
}

Response SocialProviders::exchange(Provider &provider, const Request &request)
{
    if (request["client_id"] != provider.clientId || request["client_secret"] != provider.secret)
        return oauthError("invalid_client");
    if (request["redirect_uri"] != redirectUrl())
        return oauthError("redirect_uri_mismatch");
    if (!provider.codes.remove(request["code"]))
        return oauthError("invalid_grant");
    return Response::of(QJsonObject{{"access_token", grant(provider.path)}, {"token_type", "Bearer"}});
}

Response SocialProviders::profile(const Provider &provider, const QString &token)
{
    if (!m_world.db.exists("SELECT 1 FROM grants WHERE token = ? AND provider = ?", {token, provider.path}))
        return oauthError("invalid_token");

    QJsonObject person{{"id", provider.userId}, {"name", provider.userName}, {"email", provider.userEmail}};
    if (&provider == &m_google)
        person["picture"] = m_world.url + "google/" + provider.userId + "/picture";
    return Response::of(person);
}

Response SocialProviders::revoke(const Provider &provider, const QString &token)
{
    const QSqlQuery removal =
        m_world.db.run("DELETE FROM grants WHERE token = ? AND provider = ?", {token, provider.path});
    return removal.numRowsAffected() > 0 ? Response::of(QJsonObject{{"success", true}})
                                         : oauthError("invalid_token");
}

} // namespace demo
