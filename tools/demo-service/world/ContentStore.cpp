#include "demo-service/world/ContentStore.h"

#include <QBuffer>
#include <QImageReader>

namespace demo {

namespace {

struct Reduction
{
    QLatin1StringView prefix;
    int longestSide;
};

constexpr Reduction reductions[] = {{QLatin1StringView("Small_"), 640}, {QLatin1StringView("IconB"), 128}};

// Upright by its own EXIF mark, which makes the "Rotation" that some uploads carry needless.
QByteArray reduced(QByteArray original, int longestSide)
{
    QBuffer buffer(&original);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format() == "jpeg" ? "jpeg" : "png";
    QImage picture = reader.read();
    if (picture.isNull())
        throw Refusal{404, "This file has no preview."};
    if (std::max(picture.width(), picture.height()) > longestSide)
        picture = picture.scaled(longestSide, longestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return encode(picture, format);
}

} // namespace

void ContentStore::add(const QString &folder, const Media &media)
{
    const Artwork *artwork = std::get_if<Artwork>(&media.source);
    if (artwork) {
        m_database.run("REPLACE INTO files (path, motif, variant) VALUES (?, ?, ?)",
                       {folder + media.name, int(artwork->motif), artwork->variant});
    } else {
        m_database.run("REPLACE INTO files (path, bytes) VALUES (?, ?)",
                       {folder + media.name, std::get<QByteArray>(media.source)});
    }

    // Nothing here decodes video, so the still of an upload is a drawing too.
    if (media.kind() == MediaKind::Video) {
        add(folder,
            {media.name.section('.', 0, 0) + ".jpg", Artwork{Motif::Hills, artwork ? artwork->variant : 2}});
    }
}

Response ContentStore::serve(const QString &path)
{
    const QString name = path.section('/', -1);
    const QByteArray mimeType = FileType::of(name).mimeType;
    if (const auto bytes = read(path))
        return {.contentType = mimeType, .body = *bytes};

    for (const auto &[prefix, longestSide] : reductions) {
        if (!name.startsWith(prefix))
            continue;
        if (const auto original = read(path.chopped(name.size()) + name.sliced(prefix.size())))
            return {.contentType = mimeType, .body = reduced(*original, longestSide)};
    }
    throw Refusal{404, "There is no such file."};
}

std::optional<QByteArray> ContentStore::read(const QString &path)
{
    QSqlQuery file = m_database.run("SELECT bytes, motif, variant FROM files WHERE path = ?", {path});
    if (!file.next())
        return std::nullopt;
    if (file.isNull("motif") || !file.isNull("bytes"))
        return file.value("bytes").toByteArray();

    const Artwork artwork{Motif(file.value("motif").toInt()), file.value("variant").toInt()};
    const QByteArray bytes = artwork.render(path.endsWith(".png") ? "png" : "jpeg");
    m_database.run("UPDATE files SET bytes = ? WHERE path = ?", {bytes, path});
    return bytes;
}

} // namespace demo
