#pragma once

#include <QString>

// The kind of a picked or recorded medium.
namespace ContentType {
inline const QString IMAGE = QStringLiteral("image");
inline const QString VIDEO = QStringLiteral("video");
} // namespace ContentType
