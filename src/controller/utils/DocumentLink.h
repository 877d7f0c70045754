#pragma once

#include <QString>

// Which links lead to the shared-document service, whose host is a setting.
class DocumentLink
{
public:
    DocumentLink() = delete;

    // An http or https address whose host is the service's own, exactly, with no user part: a host that only
    // begins with the service's name, or that follows it and an '@', is another site.
    static bool isDocumentLink(const QString &link);
};
