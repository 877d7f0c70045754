/*
 * Checks freehand drawing from the recorded stroke down to the geometry under it: the thinning and
 * smoothing of lines, the curves through their points and the sampling of a spline. The expected
 * values are small enough to work out by hand.
 */
#include "controller/helper/drawing/Drawing.h"

#include "controller/helper/drawing/CatmullRomSpline.h"
#include "controller/helper/drawing/LineGeneralization.h"
#include "support/Test.h"

class DrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void aStrokeDropsSmallMovesAndStaysInItsArea()
    {
        Drawing drawing;
        drawing.setSize({100, 50});

        drawing.beginStroke({20, 20});
        // The first move is 10 along each axis and is dropped, though it is about 14 long; the
        // second is 10.5 along one axis and is kept. The third is pulled back to the edge, at
        // (100, 0).
        for (const QPointF position : {QPointF(30, 10), {20, 30.5}, {300, -40}})
            drawing.extendStroke(position);
        drawing.endStroke();
        // After the end of a stroke, further positions are ignored.
        drawing.extendStroke({0, 0});
        QCOMPARE(drawing.strokes(), QList<QPolygonF>{QPolygonF({{20, 20}, {20, 30.5}, {100, 0}})});

        // An empty size in between must not lose the points: they are scaled from 100 x 50 to 200
        // x 100, so 30.5 becomes 61.
        drawing.setSize({0, 0});
        drawing.setSize({200, 100});
        QCOMPARE(drawing.strokes(), QList<QPolygonF>{QPolygonF({{40, 40}, {40, 61}, {200, 0}})});
    }

    void smoothingStraightensAWobbleAndBearsATap()
    {
        Drawing drawing;
        drawing.setSize({100, 100});
        drawing.setEnableSmoothing(true);

        drawing.beginStroke({0, 50});
        for (const QPointF position : {QPointF(30, 53), {60, 47}, {90, 50}})
            drawing.extendStroke(position);
        drawing.endStroke();
        drawing.beginStroke({5, 5});
        drawing.endStroke();

        // A height of 0 shows that the wobble of 3 to either side is gone; the number of points
        // shows that the straight line was filled in again.
        QCOMPARE(drawing.strokes().first().boundingRect(), QRectF(0, 50, 90, 0));
        QVERIFY(drawing.strokes().first().size() >= 11);
        QCOMPARE(drawing.strokes().last(), QPolygonF({QPointF(5, 5)}));
    }

    void langKeepsTheEndsAndTheCorners()
    {
        const QPolygonF corner({{0, 0}, {10, 1}, {20, 0}, {20, 10}, {20, 20}});

        // The middle point (10, 1) lies 1 away from the line between its neighbours, so a
        // tolerance of 2 drops it. At a tolerance of exactly 1 it stays, and with a look-ahead of
        // 1 no point can be skipped, whatever the tolerance.
        QCOMPARE(LineGeneralization::simplifyLang(5, 2, corner), QPolygonF({{0, 0}, {20, 0}, {20, 20}}));
        QCOMPARE(LineGeneralization::simplifyLang(5, 1, corner).at(1), QPointF(10, 1));
        QCOMPARE(LineGeneralization::simplifyLang(1, 99, corner), corner);
        QCOMPARE(LineGeneralization::simplifyLang(5, 2, corner.first(1)).size(), 1);
    }

    void mcMasterMovesOnlyInnerPoints()
    {
        // The five points average (2, 2), and the middle one moves halfway there: 10 becomes 6.
        // The others lack two neighbours on one side and stay.
        QCOMPARE(LineGeneralization::smoothMcMaster(QPolygonF({{0, 0}, {1, 0}, {2, 10}, {3, 0}, {4, 0}})),
                 QPolygonF({{0, 0}, {1, 0}, {2, 6}, {3, 0}, {4, 0}}));
    }

    void curvesPassThroughTheirPoints()
    {
        const QPolygonF points({{0, 0}, {10, 20}, {30, 25}, {50, 5}, {70, 10}});

        for (qsizetype count = 3; count <= points.size(); ++count) {
            const auto curve = LineGeneralization::curveNPts(points.first(count));
            QCOMPARE(curve.segments.size(), count - 2);
            QPointF start = curve.start;
            for (qsizetype index = 0; const auto &[control, anchor] : curve.segments) {
                // Each segment passes its inner point at 50 percent, so segment 0 meets points[1];
                // the anchor then starts the next segment.
                QCOMPARE(LineGeneralization::getPointsOnQuadCurve(50, start, control, anchor),
                         points[++index]);
                start = anchor;
            }
            QCOMPARE(start, points[count - 1]);
        }
        // Two points have no inner one and give a single straight segment, with its control
        // halfway.
        QCOMPARE(LineGeneralization::curveNPts(points.first(2)).segments.at(0).control, QPointF(5, 10));
    }

    void aSplineIsSampledAlongItsLength()
    {
        const CatmullRomSpline spline(QPolygonF({{0, 0}, {20, 0}, {80, 0}}));

        // The pieces are 20 and 60 long, so the middle point lies at 20 / 80.
        QCOMPARE(spline.getTOfVertex(1), 0.25);
        // Halfway through the first piece, with the first point doubled as its own neighbour: (9 *
        // 20 - 80) / 16 = 6.25.
        QCOMPARE(spline.getPointAtT(0.125), QPointF(6.25, 0));
        QVERIFY(!spline.getPointAtT(1.5));

        const auto all = spline.getAllPoints(15);
        // Steps of at most 15 cut 20 into 2 parts and 60 into 4, and the end point is added.
        QCOMPARE(all.size(), 2 + 4 + 1);
        QCOMPARE(all[2].vertex, 1);
        QCOMPARE(all.last().point, QPointF(80, 0));

        const auto range = spline.getPointsInRange(0.125, 0.625);
        QCOMPARE(range.first().point, spline.getPointAtT(0.125));
        QCOMPARE(range.last().point, spline.getPointAtT(0.625));
        // Two equal points make a spline of length 0, which must still return both.
        QCOMPARE(CatmullRomSpline(QPolygonF(2)).getAllPoints().size(), 2);
    }
};

KAMRO_TEST(DrawingTest)
#include "DrawingTest.moc"
