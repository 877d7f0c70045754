/*
 * Formats a date in the phone's time zone, with English month names whatever its language.
 */
#include "controller/utils/CommentRowUtil.h"

#include <QLocale>

QString CommentRowUtil::postedText(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    return QLocale(QLocale::English).toString(date.toLocalTime(), "MMM, dd'th' 'at' HH:mm");
}

#include "moc_CommentRowUtil.cpp"
