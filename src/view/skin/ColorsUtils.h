#pragma once

#include <QImage>

// Multipliers and offsets for each channel of a picture's pixels: c' = c * multiplier + offset, kept within
// 0 to 255.
struct ColorTransform
{
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    int redOffset = 0;
    int greenOffset = 0;
    int blueOffset = 0;
    int alphaOffset = 0;

    QImage applied(const QImage &image) const;
};

// Tints pictures, such as the icons of the icon buttons, in one colour.
class ColorsUtils
{
public:
    ColorsUtils() = delete;

    // Paints every pixel in that colour (24-bit RGB) and keeps its opacity.
    static ColorTransform getColorTransform(quint32 color);
};
