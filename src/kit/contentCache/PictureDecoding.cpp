#include "kit/contentCache/PictureDecoding.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace kit {

namespace {

enum class PictureOrientation { Upright, AsStored };

// Pictures come from other people, so they reach only the decoders that a browser would use.
bool isBitmapFormat(const QByteArray &format)
{
    return format == "png" || format == "jpeg" || format == "gif" || format == "webp" || format == "bmp";
}

QImage decode(QIODevice &source, QSize wanted, PictureOrientation orientation)
{
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&source);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(orientation == PictureOrientation::Upright);
    if (!isBitmapFormat(reader.format()))
        return {};

    // The reader scales before it turns.
    if (reader.autoTransform() && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        wanted.transpose();
    const QSizeF full = reader.size();
    const double scale = std::max(wanted.width() / full.width(), wanted.height() / full.height());
    if (!full.isEmpty() && scale > 0 && scale < 1)
        reader.setScaledSize((full * scale).toSize().expandedTo({1, 1}));

    // In the form that the scene draws, so that the cache and the scene share one copy.
    QImage picture = reader.read();
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return picture;
}

} // namespace

QImage decodePicture(const QByteArray &bytes, QSize wanted)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return decode(buffer, wanted, PictureOrientation::Upright);
}

QImage decodePictureFile(const QString &path, QSize wanted)
{
    QFile file(path);
    return decode(file, wanted, PictureOrientation::Upright);
}

QImage decodePictureFileAsStored(const QString &path, QSize wanted)
{
    QFile file(path);
    return decode(file, wanted, PictureOrientation::AsStored);
}

} // namespace kit
