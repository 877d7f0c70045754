#pragma once

#include <QDateTime>

namespace kit {

// Reads "2016-03-03T09:41:00.5+02:00" and its shorter forms. Without a zone it is UTC; invalid when
// malformed.
QDateTime parseW3CDate(const QString &text);

} // namespace kit
