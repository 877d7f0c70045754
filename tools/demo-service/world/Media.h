#pragma once

#include "demo-service/world/Artwork.h"

#include <QSize>
#include <QString>

#include <variant>

namespace demo {

enum class MediaKind {
    Other = 0,
    Pdf = 3,
    Picture = 4,
    Document = 5,
    Video = 6,
    Sheet = 7,
    Slides = 11,
    Link = 14
};

// What a file's suffix says about it.
struct FileType
{
    MediaKind kind = MediaKind::Other;
    QByteArray mimeType = "application/octet-stream";

    static FileType of(const QString &name);
};

// A file on its way into the content store: uploaded bytes, or artwork still to be drawn.
struct Media
{
    QString name;
    std::variant<QByteArray, Artwork> source;

    // Makes the name safe in a path and unique, as the client keeps all downloads in one folder by name.
    static Media uploaded(const QString &name, const QByteArray &bytes);

    MediaKind kind() const { return FileType::of(name).kind; }
    // Of the upright picture, or of a video's still; 0 by 0 for other files.
    QSize size() const;
};

} // namespace demo
