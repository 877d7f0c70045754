#pragma once

#include <QUrl>

// What a sign-in needs to know of one provider.
struct SocialProvider
{
    QString credentialsType;
    QUrl authUrl;
    QUrl tokenUrl;
    QString clientId;
    QString secret;
    QString scope;
    QUrl redirectUrl;
    QString profilePattern; // "{0}" is the access token
    QString picturePattern; // "{0}" is the account's id; empty when the profile gives the picture
};

class GoogleConfig
{
public:
    GoogleConfig() = delete;

    static SocialProvider provider();
    // Revokes the token, without waiting for the answer.
    static void logout(const QString &accessToken);
};

class FacebookConfig
{
public:
    FacebookConfig() = delete;

    static SocialProvider provider();
    static void logout(const QString &accessToken);

    // The token of the user who stays signed in to Facebook between runs; empty when there is none.
    static QString rememberedToken();
    static void rememberToken(const QString &accessToken);
};
