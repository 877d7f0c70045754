#pragma once

#include <QString>

// How far a queued upload has come. It is finished when it has ended, well or not.
namespace FileUploadingStatus {
inline const QString WAITING = QStringLiteral("WAITING");
inline const QString UPLOADING = QStringLiteral("UPLOADING");
inline const QString FINISHED = QStringLiteral("FINISHED");
} // namespace FileUploadingStatus
