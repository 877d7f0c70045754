#pragma once

#include <QQuickAsyncImageProvider>

// Serves the emoji of rich texts, "image://emoji/<code>": the set's picture through the picture cache, or,
// while no emoji host is set or a picture is missing, the character in the system's emoji font.
class EmojiImageProvider : public QQuickAsyncImageProvider
{
public:
    static constexpr char NAME[] = "emoji";
    static constexpr int PICTURE_SIZE = 72;

    // Called on the engine's loading thread.
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    // The address of a code's picture; empty while no host is set. A code is made of hexadecimal digits and
    // "-".
    static QString pictureAddress(const QString &code);
    // The characters of a code, drawn at that size.
    static QImage drawCharacters(const QString &code, QSize size);
};
