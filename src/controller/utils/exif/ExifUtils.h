#pragma once

#include "controller/utils/exif/ExifInfo.h"

#include <QImage>

// Stands photos upright. Angles are in degrees, clockwise.
class ExifUtils
{
public:
    ExifUtils() = delete;

    enum Orientation { LANDSCAPE = 1, LANDSCAPE_REVERSE = 3, PORTRAIT = 6, PORTRAIT_REVERSE = 8 };

    // 0 for the mirrored orientations too: nothing is ever mirrored.
    static int getEyeOrientedAngle(const std::optional<IFDSet> &ifds);
    static QImage getEyeOrientedBitmapDataByRotation(const QImage &source, int angle = 0);
};
