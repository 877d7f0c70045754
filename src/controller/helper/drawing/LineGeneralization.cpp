#include "controller/helper/drawing/LineGeneralization.h"

#include <QLineF>

namespace {

// 0 when `start` and `end` coincide.
double distanceFromLine(QPointF point, QPointF start, QPointF end)
{
    const QLineF chord(start, end);
    const QPointF offset = point - start;
    return chord.length() > 0 ? std::abs(chord.dx() * offset.y() - chord.dy() * offset.x()) / chord.length()
                              : 0;
}

// The widest window, up to `window`, whose points all lie near its chord.
qsizetype findWindow(const QPolygonF &points, qsizetype anchor, qsizetype window, double tolerance)
{
    const auto first = points.begin() + anchor;
    const auto isFar = [&](QPointF point) {
        return distanceFromLine(point, *first, first[window]) >= tolerance;
    };
    while (window > 0 && std::any_of(first + 1, first + window + 1, isFar))
        --window;
    return window;
}

QPointF pointOnCurveThrough(const QPointF *three, double t)
{
    const QPointF control = LineGeneralization::getQuadControlPoints(three[0], three[1], three[2]);
    return LineGeneralization::getPointsOnQuadCurve(t * 100, three[0], control, three[2]);
}

// Puts a point between each two inner points, where the curves through their neighbours meet on average.
QPolygonF withJoints(const QPolygonF &points)
{
    double remembered = 0;
    const auto estimate = [&](const QPointF *three, bool isAhead) {
        const double before = remembered != 0 ? remembered : QLineF(three[0], three[1]).length();
        const double after = remembered = QLineF(three[1], three[2]).length();
        const double whole = 2 * (before + after);
        return pointOnCurveThrough(three, isAhead ? before / whole : 1 - after / whole);
    };

    QPolygonF result = points.first(2);
    for (qsizetype index = 0; index + 3 < points.size(); ++index) {
        const QPointF ahead = estimate(&points[index + 1], true);
        const QPointF behind = estimate(&points[index], false);
        result << (ahead + behind) / 2 << points[index + 2];
    }
    return result << points.last();
}

} // namespace

QPolygonF LineGeneralization::simplifyLang(qsizetype lookAhead, double tolerance, const QPolygonF &points)
{
    if (lookAhead <= 1 || points.isEmpty())
        return points;

    QPolygonF kept{points.first()};
    for (qsizetype anchor = 0; anchor < points.size();) {
        const qsizetype widest = std::min(lookAhead, points.size() - anchor - 1);
        const qsizetype window = findWindow(points, anchor, widest, tolerance);
        if (window > 0)
            kept << points[anchor + window];
        anchor += std::max<qsizetype>(window, 1);
    }
    return kept;
}

QPolygonF LineGeneralization::smoothMcMaster(const QPolygonF &points)
{
    QPolygonF smoothed = points;
    for (qsizetype index = 2; index + 2 < points.size(); ++index) {
        const auto point = points.begin() + index;
        const QPointF mean = std::accumulate(point - 2, point + 3, QPointF()) / 5;
        smoothed[index] = (*point + mean) / 2;
    }
    return smoothed;
}

QPointF LineGeneralization::getPointsOnQuadCurve(double percent, QPointF start, QPointF control, QPointF end)
{
    const double t = percent / 100;
    return (1 - t) * (1 - t) * start + 2 * (1 - t) * t * control + t * t * end;
}

QPointF LineGeneralization::getQuadControlPoints(QPointF start, QPointF middle, QPointF end)
{
    return 2 * middle - (start + end) / 2;
}

LineGeneralization::Curve LineGeneralization::curveNPts(const QPolygonF &points)
{
    QPolygonF path = points;
    if (points.size() == 2)
        path.insert(1, (points[0] + points[1]) / 2);
    else if (points.size() > 3)
        path = withJoints(points);

    Curve curve{.start = points.value(0)};
    for (qsizetype index = 1; index + 1 < path.size(); index += 2) {
        const QPointF anchor = path[index + 1];
        curve.segments << CurveSegment{getQuadControlPoints(path[index - 1], path[index], anchor), anchor};
    }
    return curve;
}
