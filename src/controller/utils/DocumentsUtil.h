#pragma once

#include <QString>

#include <optional>

// The way into the documents folder for names that come from the server.
class DocumentsUtil
{
public:
    DocumentsUtil() = delete;

    // Nothing unless it is one plain file name: not empty, "." or "..", without separators, control or
    // format characters.
    static std::optional<QString> pathOf(const QString &fileName);
    static bool contains(const QString &fileName);
};
