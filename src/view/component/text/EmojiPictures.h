#pragma once

#include "kit/Singleton.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QTextImageFormat>

// The emoji pictures of rich texts, once decoded, for the run: the set's picture through the picture cache,
// or, while no emoji host is set or a picture is missing, the characters drawn in the system's emoji font.
class EmojiPictures : public QObject
{
    Q_OBJECT
    KIT_SINGLETON(EmojiPictures)

public:
    static constexpr int PICTURE_SIZE = 72;
    // Of the format of a picture: how high it is drawn, and how much of that lies above the line's baseline.
    // The format's own height is the room that the line keeps for it above the baseline, no more than for the
    // text.
    static constexpr int DRAWN_HEIGHT = QTextFormat::UserProperty;
    static constexpr int DRAWN_ASCENT = QTextFormat::UserProperty + 1;

    // What shows for a code now. The first asking starts the load of the set's picture, which `arrived` then
    // announces. A code is made of hexadecimal digits and "-".
    QImage picture(const QString &code);
    // The same at the size that it is drawn in, made once for each size until a new picture arrives.
    QImage scaled(const QString &code, QSize size);
    // What names a code's picture at a size: the code, "_" and the size.
    static QString sizedKey(const QString &code, QSize size);
    // The size and the place on the line of a code's picture, in a text of that font: a square of the font's
    // size, centred on the text's line, as the set's pictures are; or, while no host is set, as large as the
    // emoji font draws the characters, on the baseline as it draws them.
    QTextImageFormat format(const QString &code, const QFont &textFont);

    // The address of a code's picture; empty while no host is set or for what is not a code.
    static QString pictureAddress(const QString &code);
    // The characters of a code, drawn in the emoji font as large as the picture holds them, in its middle.
    static QImage drawCharacters(const QString &code, QSize size);

signals:
    void arrived(const QString &code);

private:
    EmojiPictures() = default;

    QHash<QString, QImage> m_pictures;          // what each code shows now
    QHash<QString, QImage> m_scaled;            // by code and size
    QHash<QString, QTextImageFormat> m_formats; // by code and font size
};
