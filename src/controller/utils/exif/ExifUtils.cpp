/*
 * Translates the EXIF orientation into a clockwise angle and turns an image by such an angle.
 */
#include "controller/utils/exif/ExifUtils.h"

int ExifUtils::getEyeOrientedAngle(const std::optional<IFDSet> &ifds)
{
    // Without directories or the tag this is 0, which matches no case below and gives no turn.
    const double orientation = ifds ? ifds->primary.value("Orientation").toDouble() : 0;
    if (orientation == int(LANDSCAPE_REVERSE))
        return 180;
    if (orientation == int(PORTRAIT))
        return 90;
    return orientation == int(PORTRAIT_REVERSE) ? -90 : 0;
}

QImage ExifUtils::getEyeOrientedBitmapDataByRotation(const QImage &source, int angle)
{
    // A quarter turn swaps the sides: 400 by 300 becomes 300 by 400.
    return source.transformed(QTransform().rotate(angle)).convertedTo(QImage::Format_ARGB32_Premultiplied);
}
