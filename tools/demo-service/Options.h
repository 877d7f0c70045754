#pragma once

#include <QString>

namespace demo {

// How a service is set up. The defaults suit a test.
struct Options
{
    quint16 port = 0;          // 0 picks a free one
    QString dataDir;           // empty keeps everything in memory
    bool seeded = true;        // fills a store that has no account yet
    int hashIterations = 1;    // of PBKDF2, for each password
    bool keepsRequests = true; // for DemoService::requests, uploaded files and all

    // What the social providers expect of the client. An empty one is made up at random.
    QString googleClientId;
    QString googleSecret;
    QString facebookAppId;
    QString facebookAppToken; // "<app id>|<secret>"
};

} // namespace demo
