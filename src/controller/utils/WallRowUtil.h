#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class WallMessageVO;

// What the rows of the wall and of a card's thread derive from their item: its time, its file's picture and
// how its link opens.
class WallRowUtil : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("model/vo/card/WallMessageVO.h")

public:
    static constexpr qint64 DAY_MS = 86400000;

    // The time of day for what is less than a day old, or in the future; the month and the day otherwise.
    Q_INVOKABLE static QString getDateTimeString(const QDateTime &date);
    // The picture of the card's kind of file, poll or link; empty for a picture.
    Q_INVOKABLE static QString getFileIcon(WallMessageVO *card);
    // "link" or "docLink" for a link, "file" for anything else.
    Q_INVOKABLE static QString getState(WallMessageVO *card);
    // "1.5 kb" or "2.0 mb".
    Q_INVOKABLE static QString getFileSizeString(double bytes);
    // Height over width of the card's picture, or 0 when that is not known.
    Q_INVOKABLE static double getImageRatio(WallMessageVO *card);

    // The address that a tap on the card's link hands to the system, or none when it is not one that may
    // be opened. Only the scheme and the host are lower-cased: paths and document ids keep their letters.
    static std::optional<QUrl> linkToOpen(const QString &link);
    // Hands the link to the system, and says so in a toast when nothing on the device opens it.
    static bool openAddress(const QString &link);
    Q_INVOKABLE static void openLink(WallMessageVO *card);
};
