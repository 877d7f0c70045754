#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// How the card details tell when their card was posted.
class CommentRowUtil : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // When a card was posted, as "Mar, 05th at 09:41"; empty without a date.
    Q_INVOKABLE static QString postedText(const QDateTime &date);
};
