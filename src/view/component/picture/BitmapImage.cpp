/*
 * Cuts the picture to shape at the device's pixel density and draws the result centred in the
 * item.
 */
#include "view/component/picture/BitmapImage.h"

#include "view/component/picture/PictureShape.h"

#include <QPainter>

void BitmapImage::paint(QPainter *painter)
{
    const double density = painter->deviceTransform().m11();
    const PictureShape shape{
        .box = (size() * density).toSize(), .isCropped = m_isCropped, .radius = m_radius * density};
    if (isEmpty() || shape.box.isEmpty())
        return;

    const QImage picture = shape.cut(m_bitmapData);
    // Back to item units: 300 pixels at density 2 span 150, so the pixels are not scaled again.
    QRectF target({}, QSizeF(picture.size()) / density);
    target.moveCenter(boundingRect().center());
    painter->drawImage(target, picture);
}

#include "moc_BitmapImage.cpp"
