#pragma once

#include "kit/reflections/Field.h"

#include <QPolygonF>
#include <QtQml/qqmlregistration.h>

class QPainter;

// Freehand strokes in an area of a given size.
class Drawing : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF size READ size NOTIFY sizeChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    KIT_FIELD(bool, enableSmoothing, setEnableSmoothing) // of each stroke, once it is finished

public:
    static constexpr double STROKE_WIDTH = 4;

    QSizeF size() const { return m_size; }
    // The strokes stretch with the area.
    void setSize(QSizeF size);
    bool isEmpty() const { return m_strokes.isEmpty(); }
    const QList<QPolygonF> &strokes() const { return m_strokes; }

    // A position outside the area counts as on its edge.
    Q_INVOKABLE void beginStroke(QPointF position);
    Q_INVOKABLE void extendStroke(QPointF position);
    Q_INVOKABLE void endStroke();
    Q_INVOKABLE void clear();

    void paint(QPainter &painter) const;
    static void paintStroke(QPainter &painter, const QPolygonF &points);

signals:
    void sizeChanged();
    void isEmptyChanged();
    // Nothing has changed but for this piece of a stroke.
    void pieceAdded(const QPolygonF &points);
    void strokesReplaced();

private:
    QPointF clamped(QPointF position) const;

    QSizeF m_size{0, 0};
    QList<QPolygonF> m_strokes;
    bool m_isStrokeOpen = false;
};
