/*
 * Scales the picture and paints it as the brush of a rounded rectangle, so that what lies outside
 * the corners stays transparent.
 */
#include "view/component/picture/PictureShape.h"

#include <QPainter>

QImage PictureShape::cut(const QImage &picture) const
{
    const auto mode = isCropped ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    const QImage scaled = picture.scaled(box, mode, Qt::SmoothTransformation);
    QImage result(scaled.size().boundedTo(box), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);

    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(scaled);
    // Centres what hangs over: 400 by 200 cropped into a box of 100 by 100 scales to 200 by 100,
    // and the origin becomes -50.
    painter.setBrushOrigin((result.width() - scaled.width()) / 2, (result.height() - scaled.height()) / 2);
    painter.drawRoundedRect(result.rect(), radius, radius);
    return result;
}
