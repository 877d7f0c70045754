#pragma once

#include <QString>

// The addresses on the content host of a card's or a comment's file. Each is empty when there is no file.
struct MediaLinks
{
    QString authorKey;
    QString lectureId;
    QString fileName;

    // The name of the still picture that the service keeps beside a video.
    static QString stillName(const QString &videoName) { return videoName.section('.', 0, 0) + ".jpg"; }

    QString file() const;
    QString smallPicture() const;
    QString videoStill() const;
    // Whichever of the two a row of this MessageType shows, if any.
    QString preview(const QString &type) const;
};
