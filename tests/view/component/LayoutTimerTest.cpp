/*
 * Drives a LayoutTimer with a fake clock and counts its ticks in a QML property, to check when it
 * ticks and what stops it. The tests switch the timer through its working property and hide its
 * holder through an alias on the root item.
 */
#include "support/Test.h"
#include "support/app/AppFixture.h"
#include "support/view/Stage.h"

using namespace std::chrono_literals;

namespace {

// A timer that counts its ticks, held by a part of the screen that can be hidden.
struct Scene
{
    AppFixture app;
    Stage stage;
    QQuickItem *root = stage.show(R"(Item {
        property int ticks
        property alias timer: timer
        property alias shown: holder.visible
        Item { id: holder }
        LayoutTimer { id: timer; delay: 500; holder: holder; triggerAfterStart: true; onTriggered: ticks++ }
    })");
    // Read from root, so it must be declared after it.
    QObject *timer = root->property("timer").value<QObject *>();

    int ticks() const { return root->property("ticks").toInt(); }
    bool isWorking() const { return timer->property("working").toBool(); }
    void setWorking(bool working) { timer->setProperty("working", working); }
    void wait(std::chrono::milliseconds time) { fake<FakeClock>().advance(time); }
};

} // namespace

class LayoutTimerTest : public QObject
{
    Q_OBJECT

private slots:
    void ticksUntilItsHolderIsHidden()
    {
        Scene scene;
        scene.setWorking(true);
        QCOMPARE(scene.ticks(), 1);
        // Setting it again while it works adds no tick; the next comes at 499 + 1 = 500 ms.
        scene.setWorking(true);
        scene.wait(499ms);
        QCOMPARE(scene.ticks(), 1);
        scene.wait(1ms);
        QCOMPARE(scene.ticks(), 2);

        // The tick due after another 500 ms is swallowed, and working turns false by itself.
        scene.root->setProperty("shown", false);
        scene.wait(500ms);
        QCOMPARE(scene.ticks(), 2);
        QVERIFY(!scene.isWorking());
        // Showing the holder again does not resume the timer, though 2 s would hold four delays.
        scene.root->setProperty("shown", true);
        scene.wait(2s);
        QCOMPARE(scene.ticks(), 2);
    }

    void aHiddenHolderSwallowsEvenTheFirstTick()
    {
        Scene scene;
        scene.root->setProperty("shown", false);
        scene.setWorking(true);
        QCOMPARE(scene.ticks(), 0);
        QVERIFY(!scene.isWorking());
    }

    void aDestroyedTimerNeverStartsAgain()
    {
        Scene scene;
        scene.setWorking(true);
        QMetaObject::invokeMethod(scene.timer, "doDestroy");
        QVERIFY(!scene.isWorking());
        scene.setWorking(true);
        scene.wait(2s);
        // The one tick is from the first start.
        QCOMPARE(scene.ticks(), 1);
    }
};

KAMRO_TEST(LayoutTimerTest)
#include "LayoutTimerTest.moc"
