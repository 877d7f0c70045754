#pragma once

#include "controller/helper/drawing/Drawing.h"

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

// Shows a drawing. It keeps what it has drawn, so a new point costs the same however many came before.
class StrokeLayer : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Drawing *drawing READ drawing WRITE setDrawing REQUIRED)

public:
    using QQuickPaintedItem::QQuickPaintedItem;

    Drawing *drawing() const { return m_drawing; }
    void setDrawing(Drawing *drawing);

    void paint(QPainter *painter) override;

private:
    void addPiece(const QPolygonF &points);
    void invalidate();
    void redraw(double density);

    QPointer<Drawing> m_drawing;
    QImage m_canvas; // null when it must be drawn anew
};
