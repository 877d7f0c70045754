#pragma once

#include "kit/reflections/Field.h"

#include <QImage>
#include <QQuickPaintedItem>

// Shows a picture that is held in memory, such as the preview of an upload record, as Picture would.
class BitmapImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY bitmapDataChanged)
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY bitmapDataChanged)
    KIT_SOURCE_FIELD(update, QImage, bitmapData, setBitmapData)
    KIT_SOURCE_FIELD(update, double, radius, setRadius)
    KIT_SOURCE_FIELD(update, bool, isCropped, setIsCropped, true)

public:
    using QQuickPaintedItem::QQuickPaintedItem;

    bool isEmpty() const { return m_bitmapData.isNull(); }
    // Width over height; 0 while it is empty.
    double aspectRatio() const
    {
        return isEmpty() ? 0 : double(m_bitmapData.width()) / m_bitmapData.height();
    }

    void paint(QPainter *painter) override;
};
