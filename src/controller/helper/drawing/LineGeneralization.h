#pragma once

#include <QPolygonF>

// Thins and smooths polylines.
class LineGeneralization
{
public:
    LineGeneralization() = delete;

    struct CurveSegment
    {
        QPointF control;
        QPointF anchor;
    };

    // Quadratic curves, each starting where the one before it ends.
    struct Curve
    {
        QPointF start;
        QList<CurveSegment> segments;
    };

    // Lang's algorithm: drops the points that lie nearer than `tolerance` to the line through those around
    // them.
    static QPolygonF simplifyLang(qsizetype lookAhead, double tolerance, const QPolygonF &points);
    // McMaster's slide averaging, over five points.
    static QPolygonF smoothMcMaster(const QPolygonF &points);

    static QPointF getPointsOnQuadCurve(double percent, QPointF start, QPointF control, QPointF end);
    // The control point with which the curve from `start` to `end` passes through `middle` half-way.
    static QPointF getQuadControlPoints(QPointF start, QPointF middle, QPointF end);
    static Curve curveNPts(const QPolygonF &points);
};
