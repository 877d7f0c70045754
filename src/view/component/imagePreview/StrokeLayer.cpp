/*
 * Keeps the strokes drawn so far in an image at the window's pixel density. New pieces are painted
 * onto it, while a replaced drawing or a changed density leads to a full redraw at the next paint.
 */
#include "view/component/imagePreview/StrokeLayer.h"

#include <QPainter>
#include <QQuickWindow>

void StrokeLayer::setDrawing(Drawing *drawing)
{
    if (m_drawing)
        m_drawing->disconnect(this);
    m_drawing = drawing;
    if (drawing) {
        connect(drawing, &Drawing::pieceAdded, this, &StrokeLayer::addPiece);
        connect(drawing, &Drawing::strokesReplaced, this, &StrokeLayer::invalidate);
    }
    invalidate();
}

void StrokeLayer::paint(QPainter *painter)
{
    const double density = window()->effectiveDevicePixelRatio();
    if (m_canvas.isNull() || m_canvas.devicePixelRatio() != density)
        redraw(density);
    painter->drawImage(0, 0, m_canvas);
}

void StrokeLayer::addPiece(const QPolygonF &points)
{
    // Nothing to add to: the next paint draws the whole drawing anew.
    if (m_canvas.isNull())
        return update();

    QPainter painter(&m_canvas);
    Drawing::paintStroke(painter, points);
    // A stroke is wider than the line through its points, so the area to repaint grows by a full
    // width on each side.
    constexpr double reach = Drawing::STROKE_WIDTH;
    update(points.boundingRect().adjusted(-reach, -reach, reach, reach).toAlignedRect());
}

void StrokeLayer::invalidate()
{
    m_canvas = {};
    update();
}

void StrokeLayer::redraw(double density)
{
    if (!m_drawing || m_drawing->isEmpty())
        return;
    // At least one pixel each way, or the image would be null and be made again at every paint.
    m_canvas = QImage((m_drawing->size() * density).toSize().expandedTo({1, 1}),
                      QImage::Format_ARGB32_Premultiplied);
    m_canvas.setDevicePixelRatio(density);
    m_canvas.fill(Qt::transparent);
    QPainter painter(&m_canvas);
    m_drawing->paint(painter);
}

#include "moc_StrokeLayer.cpp"
