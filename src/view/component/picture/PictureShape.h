#pragma once

#include <QImage>

// How a picture sits in a box, in pixels: filling it or fitted into it, with rounded corners.
struct PictureShape
{
    QSize box;
    bool isCropped;
    double radius;

    QImage cut(const QImage &picture) const;
};
