#pragma once

#include <QString>

// What an upload handler answers, in lower case and up to the first ":".
namespace FileUploadStatus {
inline const QString REFRESH_NOW = QStringLiteral("refresh now");
inline const QString REFRESH = QStringLiteral("refresh");
inline const QString CONVERTING = QStringLiteral("converting");
} // namespace FileUploadStatus
