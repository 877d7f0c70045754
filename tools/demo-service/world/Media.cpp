/*
 * Judges files by the suffix of their names, names uploads and works out picture sizes. A Media
 * holds no kind but looks it up from its name at each call, so the suffix that an upload keeps
 * decides how size() treats it later. Bytes are read for uploaded pictures only.
 */
#include "demo-service/world/Media.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace demo {

FileType FileType::of(const QString &name)
{
    using enum MediaKind;
    static const QHash<QString, FileType> types = {
        {"jpg", {Picture, "image/jpeg"}},
        {"jpeg", {Picture, "image/jpeg"}},
        {"png", {Picture, "image/png"}},
        {"gif", {Picture, "image/gif"}},
        {"bmp", {Picture, "image/bmp"}},
        {"webp", {Picture, "image/webp"}},
        {"mp4", {Video, "video/mp4"}},
        {"m4v", {Video, "video/mp4"}},
        {"mov", {Video, "video/quicktime"}},
        {"webm", {Video, "video/webm"}},
        {"mkv", {Video}},
        {"avi", {Video}},
        {"ogv", {Video}},
        {"3gp", {Video}},
        {"pdf", {Pdf, "application/pdf"}},
        {"doc", {Document}},
        {"docx", {Document}},
        {"xls", {Sheet}},
        {"xlsx", {Sheet}},
        {"ppt", {Slides}},
        {"pptx", {Slides}},
    };
    // An unknown or absent suffix gets the defaults of FileType, and entries that give a kind
    // alone keep the default MIME type.
    return types.value(QFileInfo(name).suffix().toLower());
}

Media Media::uploaded(const QString &name, const QByteArray &bytes)
{
    // Dots go too: the client finds a video's still by cutting the name at its first one.
    static const QRegularExpression unsafe(R"([^\p{L}\p{N}_-]+)");
    const QFileInfo file(name);
    // "my.trip (1).JPG" turns into "my_trip_1_", then a random mark, then "jpg".
    const QString stem = file.completeBaseName().replace(unsafe, "_").left(60);
    const QString mark = QString::number(QRandomGenerator::global()->generate(), 36);
    return {QString("%1-%2.%3").arg(stem, mark, file.suffix().remove(unsafe).toLower()), bytes};
}

QSize Media::size() const
{
    const auto *bytes = std::get_if<QByteArray>(&source);
    if (kind() == MediaKind::Video || (kind() == MediaKind::Picture && !bytes))
        return Artwork::pictureSize;
    if (kind() != MediaKind::Picture)
        return {0, 0};

    QBuffer buffer;
    buffer.setData(*bytes);
    const QImageReader reader(&buffer);
    // An unreadable picture reports -1 by -1, which becomes 0 by 0 here.
    const QSize stored = reader.size().expandedTo({0, 0});
    // A turn by 270 degrees includes this flag too, so in both cases 4000 by 3000 stored becomes
    // 3000 by 4000.
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? stored.transposed()
                                                                                     : stored;
}

} // namespace demo
