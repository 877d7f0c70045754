/*
 * Recolours a picture by running each channel of each pixel through its own multiplier and offset;
 * a tint is the special case in which the colour comes from the offsets alone.
 */
#include "view/skin/ColorsUtils.h"

#include <algorithm>

namespace {

int transformed(int channel, double multiplier, int offset)
{
    // The product is cut to a whole number before the offset is added: 255 * 0.5 + 200 gives 127 +
    // 200 = 327, kept at 255.
    return std::clamp(int(channel * multiplier) + offset, 0, 255);
}

} // namespace

QImage ColorTransform::applied(const QImage &image) const
{
    // The loop reads each pixel as a QRgb, which needs this 32-bit layout without premultiplied
    // alpha.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *pixel = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (QRgb *end = pixel + result.width(); pixel != end; ++pixel)
            *pixel = qRgba(transformed(qRed(*pixel), redMultiplier, redOffset),
                           transformed(qGreen(*pixel), greenMultiplier, greenOffset),
                           transformed(qBlue(*pixel), blueMultiplier, blueOffset),
                           transformed(qAlpha(*pixel), alphaMultiplier, alphaOffset));
    }
    return result;
}

ColorTransform ColorsUtils::getColorTransform(quint32 color)
{
    // 0x4A9CF2 gives the offsets 74, 156 and 242.
    return {.redMultiplier = 0,
            .greenMultiplier = 0,
            .blueMultiplier = 0,
            .alphaMultiplier = 1,
            .redOffset = int((color >> 16) & 0xFF),
            .greenOffset = int((color >> 8) & 0xFF),
            .blueOffset = int(color & 0xFF)};
}
