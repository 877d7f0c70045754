#pragma once

#include "demo-service/http/Request.h"
#include "demo-service/world/World.h"

namespace demo {

// Plays Google and Facebook in the OAuth 2 authorisation-code grant, each for one signed-in person.
class SocialProviders
{
public:
    SocialProviders(World &world, const Options &options);

    Response respond(const Request &request);
    // Issues an access token of "google" or "facebook".
    QString grant(const QString &provider);
    QMap<QString, QString> environment() const;

private:
    struct Provider
    {
        QString path;
        QString title;
        QString clientId;
        QString secret;
        QString userId;
        QString userName;
        QString userEmail;
        QSet<QString> codes; // issued and not yet exchanged
    };

    Response authorize(Provider &provider, const Request &request);
    Response exchange(Provider &provider, const Request &request);
    Response profile(const Provider &provider, const QString &token);
    Response revoke(const Provider &provider, const QString &token);
    QString redirectUrl() const { return m_world.url + "Google/ChckUser"; }

    World &m_world;
    Provider m_google;
    Provider m_facebook;
};

} // namespace demo
