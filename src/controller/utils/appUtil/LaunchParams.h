#pragma once

#include <QStringList>

// The addresses and identifiers that the launch parameters may override, and the content root.
class LaunchParams
{
public:
    LaunchParams() = delete;

    static QString UPLOAD_URL();
    static QString UPLOAD_URL2();
    static QString UPLOAD_AVATAR_URL();
    static QString UPLOAD_POLL_IMAGE_URL();
    // Ends in "/".
    static QString CONTENT_URL();
    // The folder of the files shipped beside the application, without a closing "/".
    static QString BASE_URL();
    static QString ROOM_TYPE();
    static QString CKEY();
    static QString CID();

    // An address on the content host. The segments come from the server, so each is percent-encoded.
    static QString contentLink(const QString &pattern, const QStringList &segments);
};
