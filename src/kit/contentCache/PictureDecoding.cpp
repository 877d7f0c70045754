#include "kit/contentCache/PictureDecoding.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace kit {

namespace {

enum class PictureOrientation { Upright, AsStored };

// Pictures come from other people, so they reach only the decoders that a browser would use, and only the
// one that their first bytes name: a reader left to guess would load every decoder to ask it.
QByteArray bitmapFormatOf(QIODevice &source)
{
    const QByteArray start = source.peek(12);
    if (start.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (start.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (start.startsWith("GIF87a") || start.startsWith("GIF89a"))
        return "gif";
    if (start.startsWith("RIFF") && start.mid(8, 4) == "WEBP")
        return "webp";
    if (start.startsWith("BM"))
        return "bmp";
    return {};
}

QImage decode(QIODevice &source, QSize wanted, PictureOrientation orientation)
{
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QByteArray format = bitmapFormatOf(source);
    if (format.isEmpty())
        return {};
    QImageReader reader(&source, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(orientation == PictureOrientation::Upright);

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
