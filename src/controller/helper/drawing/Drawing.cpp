/*
 * Records strokes as polylines, opened by beginStroke(), grown by extendStroke() and closed by
 * endStroke(). While a stroke grows, pieceAdded lets a view draw just the new part;
 * strokesReplaced tells it that earlier points have changed. Strokes exist only while the area is
 * not empty, which the resizing relies on.
 */
#include "controller/helper/drawing/Drawing.h"

#include "controller/helper/drawing/CatmullRomSpline.h"
#include "controller/helper/drawing/LineGeneralization.h"

#include <QPainter>

namespace {

// A finger that has moved no further than this on either axis adds no point.
constexpr double DEAD_ZONE = 10;

constexpr int SMOOTHING_LOOK_AHEAD = 5;
constexpr double SMOOTHING_TOLERANCE = 6;
constexpr double SMOOTHING_STEP = 9;

QPolygonF smoothed(const QPolygonF &points)
{
    // The spline passes through every vertex it gets, so simplifying first keeps small jitters out
    // of the curve.
    const CatmullRomSpline spline(
        LineGeneralization::simplifyLang(SMOOTHING_LOOK_AHEAD, SMOOTHING_TOLERANCE, points));
    QPolygonF result;
    for (const CatmullRomSpline::Sample &sample : spline.getAllPoints(SMOOTHING_STEP))
        result << sample.point;
    return result;
}

} // namespace

void Drawing::setSize(QSizeF size)
{
    // An empty area would shrink the strokes past recovery.
    if (size == m_size || (size.isEmpty() && !isEmpty()))
        return;
    // Going from 200 by 100 to 400 by 100 doubles every x. From an empty area there are no strokes
    // yet, so nothing is divided by zero.
    for (QPolygonF &stroke : m_strokes)
        stroke =
            QTransform::fromScale(size.width() / m_size.width(), size.height() / m_size.height()).map(stroke);
    m_size = size;
    emit sizeChanged();
    emit strokesReplaced();
}

void Drawing::beginStroke(QPointF position)
{
    if (m_size.isEmpty())
        return;
    m_strokes << QPolygonF{clamped(position)};
    m_isStrokeOpen = true;
    emit pieceAdded(m_strokes.last());
    if (m_strokes.size() == 1)
        emit isEmptyChanged();
}

void Drawing::extendStroke(QPointF position)
{
    if (!m_isStrokeOpen)
        return;
    const QPointF last = m_strokes.last().last();
    const QPointF next = clamped(position);
    // Distance counts from the last point kept, so slow movement adds up: after x = 100, 106 is
    // dropped and 111 is kept.
    if (std::abs(next.x() - last.x()) > DEAD_ZONE || std::abs(next.y() - last.y()) > DEAD_ZONE) {
        m_strokes.last() << next;
        emit pieceAdded({last, next});
    }
}

void Drawing::endStroke()
{
    // The flag is reset even when smoothing is off.
    if (std::exchange(m_isStrokeOpen, false) && m_enableSmoothing) {
        m_strokes.last() = smoothed(m_strokes.last());
        emit strokesReplaced();
    }
}

void Drawing::clear()
{
    m_strokes.clear();
    // Otherwise a finger still moving would make extendStroke() read the last stroke of an empty
    // list.
    m_isStrokeOpen = false;
    emit strokesReplaced();
    emit isEmptyChanged();
}

void Drawing::paint(QPainter &painter) const
{
    for (const QPolygonF &stroke : m_strokes)
        paintStroke(painter, stroke);
}

void Drawing::paintStroke(QPainter &painter, const QPolygonF &points)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, STROKE_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A tap leaves one point, which a polyline would not show.
    if (points.size() == 1)
        painter.drawPoint(points.first());
    else
        painter.drawPolyline(points);
}

QPointF Drawing::clamped(QPointF position) const
{
    return {std::clamp(position.x(), 0.0, m_size.width()), std::clamp(position.y(), 0.0, m_size.height())};
}

#include "moc_Drawing.cpp"
