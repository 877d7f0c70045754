#include "controller/utils/CommentRowUtil.h"

#include "platform/IClock.h"

#include <QLocale>

QString CommentRowUtil::timeText(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    constexpr qint64 DAY = 86400000;
    const bool isOld = date.msecsTo(platform::IClock::instance().now()) >= DAY;
    return QLocale(QLocale::English).toString(date.toLocalTime(), isOld ? "MMM, dd" : "HH:mm");
}

QString CommentRowUtil::postedText(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    return QLocale(QLocale::English).toString(date.toLocalTime(), "MMM, dd'th' 'at' HH:mm");
}

#include "moc_CommentRowUtil.cpp"
