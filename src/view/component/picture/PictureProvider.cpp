/*
 * Reads a PNG variant from the resources, either the one of the given density at its own size or
 * one scaled to the requested side, then tints it when the id carries a colour.
 */
#include "view/component/picture/PictureProvider.h"

#include "view/skin/ColorsUtils.h"

#include <QImageReader>

namespace {

QString variantFile(const QString &picture, int density)
{
    return QString(":/assets/%1/%2.png").arg(density).arg(picture);
}

// As PNG, and only so: a reader left to guess the format would load every decoder to ask it.
QImage variantOfDensity(const QString &picture, int density)
{
    QImageReader reader(variantFile(picture, density), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// From the smallest variant that need not be enlarged.
QImage variantOfSide(const QString &picture, int side)
{
    QImageReader reader;
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
    // With widths of 40, 60, 80 and 120, a side of 70 stops at 80. A side of 200 stops nowhere, so
    // the last variant is read and enlarged.
    for (const int density : {160, 240, 320, 480}) {
        reader.setFileName(variantFile(picture, density));
        if (reader.size().width() >= side)
            break;
    }
    return reader.read().scaledToWidth(side, Qt::SmoothTransformation);
}

} // namespace

PictureProvider::PictureProvider(int density)
    : QQuickImageProvider(Image)
    , m_density(density)
{}

QImage PictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // The first two parts name the picture: "a/b/ff102030" gives "a/b", and what follows is the
    // tint.
    const QString picture = id.section('/', 0, 1);
    // An unset size gives a side of 0 or less, which selects by density instead.
    const int side = std::max(requestedSize.width(), requestedSize.height());
    QImage image = side > 0 ? variantOfSide(picture, side) : variantOfDensity(picture, m_density);
    if (const QString color = id.section('/', 2); !color.isEmpty())
        image = ColorsUtils::getColorTransform(QColor('#' + color).rgb()).applied(image);
    *size = image.size();
    return image;
}
