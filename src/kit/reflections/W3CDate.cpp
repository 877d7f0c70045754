/*
 * Completes a shortened date and adds UTC where no zone is given, so that Qt's ISO parser can read
 * it.
 */
#include "kit/reflections/W3CDate.h"

namespace kit {

QDateTime parseW3CDate(const QString &text)
{
    static const QString earliest = "0000-01-01T00:00";
    constexpr qsizetype yearLength = 4;
    constexpr qsizetype monthLength = 7;
    constexpr qsizetype dateLength = 10;

    QString full = text.trimmed();
    if (const qsizetype length = full.size();
        length == yearLength || length == monthLength || length == dateLength)
        full += QStringView(earliest).sliced(length);

    // The date is cut off first, as its hyphens would pass for a zone offset.
    const QStringView time = QStringView(full).mid(dateLength);
    if (!time.endsWith(u'Z') && !time.contains(u'+') && !time.contains(u'-'))
        full += u'Z';
    return QDateTime::fromString(full, Qt::ISODateWithMs);
}

} // namespace kit
