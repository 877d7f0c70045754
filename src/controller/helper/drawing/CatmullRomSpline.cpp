/*
 * Turns a list of vertices into a curve that passes through each of them and can be sampled by
 * distance or by T. The constructor measures the segments and scales their running sums to 0..1,
 * giving each vertex its T. Queries find the segment that holds a T, turn it into a local u by
 * linear interpolation, and evaluate the cubic there. With fewer than two vertices there are no
 * segments, so a lone vertex appears only in getAllPoints().
 */
#include "controller/helper/drawing/CatmullRomSpline.h"

#include <QLineF>

namespace {

constexpr double DEFAULT_STEP = 5;

} // namespace

CatmullRomSpline::CatmullRomSpline(const QPolygonF &vertices)
    : m_vertices(vertices)
    , m_parameters{0}
{
    for (qsizetype segment = 0; segment + 1 < vertices.size(); ++segment) {
        // The length is approximated by two chords through the point at u = 0.5; pointAt() needs
        // only the vertices, so it already works here.
        const QPointF middle = pointAt(segment, 0.5);
        m_lengths << QLineF(vertices[segment], middle).length()
                         + QLineF(middle, vertices[segment + 1]).length();
        m_parameters << m_parameters.last() + m_lengths.last();
    }
    if (const double totalLength = m_parameters.last(); totalLength > 0) {
        for (double &parameter : m_parameters)
            parameter /= totalLength;
    }
}

QList<CatmullRomSpline::Sample> CatmullRomSpline::getAllPoints(double step) const
{
    QList<Sample> samples;
    for (qsizetype segment = 0; segment < m_lengths.size(); ++segment)
        samples << sample(segment, 0, 1, step);
    // sample() stops short of u = 1, so the final vertex has to be added.
    if (!m_vertices.isEmpty())
        samples << Sample{.point = m_vertices.last()};
    return samples;
}

QList<CatmullRomSpline::Sample> CatmullRomSpline::getPointsInRange(double from, double to, double step) const
{
    QList<Sample> samples;
    for (qsizetype segment = 0; segment < m_lengths.size(); ++segment) {
        const double end = m_parameters[segment + 1];
        if (from < m_parameters[segment] || from >= end)
            continue;

        // With vertex parameters 0, 0.4 and 1, the range 0.2 to 0.7 covers u 0.5 to 1 of the first
        // segment, then u 0 to 0.5 of the second. The shared vertex comes out twice, once for each
        // segment.
        const double toU = to > end ? 1 : uOf(segment, to);
        samples << sample(segment, uOf(segment, from), toU, step) << Sample{pointAt(segment, toU), segment};
        if (to <= end)
            break;
        from = end;
    }
    return samples;
}

std::optional<QPointF> CatmullRomSpline::getPointAtT(double t) const
{
    for (qsizetype segment = 0; segment < m_lengths.size(); ++segment) {
        if (m_parameters[segment] <= t && t <= m_parameters[segment + 1])
            return pointAt(segment, uOf(segment, t));
    }
    return std::nullopt;
}

QPointF CatmullRomSpline::pointAt(qsizetype segment, double u) const
{
    // The first and the last vertex stand in for the neighbours that they lack.
    const QPointF p0 = m_vertices.value(segment - 1, m_vertices.first());
    const QPointF p1 = m_vertices[segment];
    const QPointF p2 = m_vertices[segment + 1];
    const QPointF p3 = m_vertices.value(segment + 2, m_vertices.last());
    return 0.5
           * (2 * p1 + (p2 - p0) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u * u
              + (3 * p1 - p0 - 3 * p2 + p3) * u * u * u);
}

double CatmullRomSpline::uOf(qsizetype segment, double t) const
{
    const double span = m_parameters[segment + 1] - m_parameters[segment];
    return span > 0 ? (t - m_parameters[segment]) / span : 0;
}

QList<CatmullRomSpline::Sample> CatmullRomSpline::sample(qsizetype segment, double fromU, double toU,
                                                         double step) const
{
    const double length = m_lengths[segment];
    // A length of 20 and a step of 5 give u = 0, 0.25, 0.5 and 0.75. A segment without length
    // yields just its start.
    const double du = length > 0 ? (step > 0 ? step : DEFAULT_STEP) / length : 1;
    QList<Sample> samples;
    for (double u = fromU; u < toU; u += du)
        samples << Sample{pointAt(segment, u), segment};
    return samples;
}
