#pragma once

#include <QPolygonF>

#include <optional>

// A smooth curve through the vertices of a polyline. Its parameter T runs from 0 to 1 along its length.
class CatmullRomSpline
{
public:
    struct Sample
    {
        QPointF point;
        std::optional<qsizetype> vertex; // where its segment starts; none for the spline's end
    };

    explicit CatmullRomSpline(const QPolygonF &vertices);

    // Samples lie roughly `step` apart; 0 means 5.
    QList<Sample> getAllPoints(double step = 0) const;
    QList<Sample> getPointsInRange(double from, double to, double step = 0) const;
    std::optional<QPointF> getPointAtT(double t) const;
    double getTOfVertex(qsizetype vertex) const { return m_parameters[vertex]; }

private:
    // `u` runs from 0 to 1 within a segment.
    QPointF pointAt(qsizetype segment, double u) const;
    double uOf(qsizetype segment, double t) const;
    QList<Sample> sample(qsizetype segment, double fromU, double toU, double step) const;

    QPolygonF m_vertices;
    QList<double> m_lengths;    // of the segments
    QList<double> m_parameters; // of the vertices
};
