#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// How the card details tell the time of a card or a comment.
class CommentRowUtil : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // "HH:mm" for the last day (and for the future), "MMM, dd" before it, by the device's clock.
    Q_INVOKABLE static QString timeText(const QDateTime &date);
    // When a card was posted, as "Mar, 05th at 09:41"; empty without a date.
    Q_INVOKABLE static QString postedText(const QDateTime &date);
};
