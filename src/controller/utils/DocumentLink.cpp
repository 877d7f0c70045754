/*
 * Judges a link by its parsed parts, not by its text.
 */
#include "controller/utils/DocumentLink.h"

#include "platform/Settings.h"

#include <QUrl>

bool DocumentLink::isDocumentLink(const QString &link)
{
    // QUrl lower-cases the scheme and the host.
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    // Lower-cased to compare equal with QUrl's host. An empty setting matches no link.
    const QString host = platform::setting(platform::Setting::DocumentsHost).toLower();
    return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http") && url.userInfo().isEmpty()
           && !host.isEmpty() && url.host() == host;
}
