/*
 * Pulls a list down with mouse moves and counts its reload requests. A short pull asks for
 * nothing, a long one asks once on release, and F5 asks at once. The count runs on through the
 * whole test, so each expected number includes the requests before it.
 */
#include "support/Test.h"
#include "support/app/AppFixture.h"
#include "support/view/Stage.h"

class UpdatableListTest : public QObject
{
    Q_OBJECT

private slots:
    void asksForAReloadOnlyAfterALongPull()
    {
        const AppFixture app;
        Stage stage;
        QQuickItem *list = stage.show(R"(UpdatableList { anchors.fill: parent; emptyText: "No rooms" })");
        const QSignalSpy requests(list, SIGNAL(updateRequested()));
        QVERIFY(stage.sees("=No rooms"));

        QPoint finger(100, 10);
        const auto pullUntil = [&](const QString &hint) {
            // Small steps let the pull cross each threshold separately. The bound at 630 ends the
            // loop when a hint does not appear, so the test fails instead of hanging.
            while (!stage.item(hint) && finger.y() < 630)
                QTest::mouseMove(&stage.window(), finger += {0, 5}, 5);
            return stage.item(hint) != nullptr;
        };
        for (const auto &[hint, count] :
             {std::pair("=Pull down to refresh", 0), {"=Release to refresh", 1}}) {
            // Puts the finger back at the start, as pullUntil shares and moves the same point.
            QTest::mousePress(&stage.window(), Qt::LeftButton, {}, finger = {100, 10});
            QVERIFY(pullUntil(hint));
            QTest::mouseRelease(&stage.window(), Qt::LeftButton, {}, finger);
            stage.settle();
            QCOMPARE(requests.count(), count);
        }

        stage.press(Qt::Key_F5);
        QCOMPARE(requests.count(), 2);

        // One jump past both thresholds arms nothing: the pull has to come back inside and cross again.
        QTest::mousePress(&stage.window(), Qt::LeftButton, {}, finger = {100, 10});
        // Takes the finger from 10 to 60, a pull of 50 that is still too short for the first hint.
        while (finger.y() < 60)
            QTest::mouseMove(&stage.window(), finger += {0, 5}, 5);
        QVERIFY(stage.item("=Pull down to refresh") == nullptr);
        QTest::mouseMove(&stage.window(), finger += {0, 300}, 5);
        QVERIFY(stage.sees("=Pull down to refresh"));
        QVERIFY(stage.item("=Release to refresh") == nullptr);
        QTest::mouseRelease(&stage.window(), Qt::LeftButton, {}, finger);
        stage.settle();
        QCOMPARE(requests.count(), 2);
    }
};

KAMRO_TEST(UpdatableListTest)
#include "UpdatableListTest.moc"
