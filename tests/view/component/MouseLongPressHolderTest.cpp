/*
 * Presses, moves and releases over a MouseLongPressHolder and reads what it reported from a log
 * string that its handlers append to. Holding time comes from a fake clock in the table-driven
 * test, so the limits are checked to the millisecond. The other tests cover a holder that is
 * covered at first, and the right button and keys.
 */
#include "support/Test.h"
#include "support/app/AppFixture.h"
#include "support/view/Stage.h"

namespace {

// The members are initialised in order: root needs a stage to be shown on, and the stage is
// created after the app fixture.
struct Scene
{
    AppFixture app;
    Stage stage;
    QQuickItem *root = stage.show(R"(MouseLongPressHolder {
        id: root
        property string log
        objectName: "holder"
        width: 200; height: 200
        onClicked: log += "tap "
        onLongPressed: log += "hold "
        SimpleIconButtonSkin { objectName: "inner"; onClicked: root.log += "inner " }
    })");

    QString log() const { return root->property("log").toString(); }
};

} // namespace

class MouseLongPressHolderTest : public QObject
{
    Q_OBJECT

private slots:
    void tellsAHoldFromATap_data()
    {
        QTest::addColumn<QList<QPoint>>("way");
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<QString>("log");

        using Way = QList<QPoint>;
        // The two first rows pin both limits: 999 ms is still a tap and 1000 ms a hold, and a move
        // of 25 along both axes is allowed, though that is about 35 in a straight line.
        QTest::newRow("tap") << Way{{100, 100}, {125, 75}} << 999 << "tap ";
        QTest::newRow("hold") << Way{{100, 100}, {125, 125}} << 1000 << "hold ";
        // A move of 26 cancels the press for good: coming back to the start does not revive it.
        QTest::newRow("strayed and came back") << Way{{100, 100}, {126, 100}, {100, 100}} << 1000 << "";
        // The move is only 10, well within the limit, but x = 205 lies outside the width of 200.
        QTest::newRow("lifted outside") << Way{{195, 100}, {205, 100}} << 10 << "";
        QTest::newRow("tap on a child") << Way{{20, 20}} << 10 << "inner ";
        // A hold that starts on the child belongs to the holder, and the child's own click must
        // then stay out of the log.
        QTest::newRow("hold on a child") << Way{{20, 20}} << 1000 << "hold ";
    }

    void tellsAHoldFromATap()
    {
        QFETCH(QList<QPoint>, way);
        QFETCH(int, milliseconds);
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());

        // Each way of pressing gets a new Scene, so its log starts empty.
        for (const bool isTouch : {false, true}) {
            Scene scene;
            QWindow *window = &scene.stage.window();
            // The sequence that touchEvent returns sends its events when it is destroyed, here at
            // the end of each statement. Keeping one in a variable would delay them.
            const auto touch = [&] { return QTest::touchEvent(window, screen.get()); };

            isTouch ? void(touch().press(0, way.first()))
                    : QTest::mousePress(window, Qt::LeftButton, {}, way.first());
            for (const QPoint point : way.sliced(1)) {
                isTouch ? void(touch().move(0, point)) : QTest::mouseMove(window, point);
                scene.stage.settle();
            }
            fake<FakeClock>().advance(std::chrono::milliseconds(milliseconds));
            isTouch ? void(touch().release(0, way.last()))
                    : QTest::mouseRelease(window, Qt::LeftButton, {}, way.last());
            // Time goes on after the release to catch a hold that would be reported late.
            fake<FakeClock>().advance(2s);

            QTEST(scene.log(), "log");
        }
    }

    // As in a slow run, where the busy spinner of the last step is still going when the next one begins: the
    // stage's long press waits for what lies over the holder to go, rather than pressing the spinner.
    void aLongPressWaitsForWhatLiesOverIt()
    {
        AppFixture app;
        Stage stage;
        QQuickItem *root = stage.show(R"(Item {
            property string log
            width: 200; height: 200
            MouseLongPressHolder { objectName: "holder"; anchors.fill: parent; onLongPressed: parent.log += "hold " }
            Rectangle {
                id: cover
                anchors.fill: parent
                InputBlocker {}
                Timer { interval: 300; running: true; onTriggered: cover.visible = false }
            }
        })");

        stage.longPress("holder");

        QCOMPARE(root->property("log"), "hold ");
    }

    void answersTheRightButtonAndTheKeyboard()
    {
        Scene scene;
        scene.stage.rightClick("holder");
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Menu, Qt::Key_Tab, Qt::Key_Return})
            scene.stage.press(key);

        // Right click gives "hold", Space "tap", Menu "hold" and Return "inner"; the two Tabs only
        // move the focus, first to the holder and then to its child.
        QCOMPARE(scene.log(), "hold tap hold inner ");
    }
};

KAMRO_TEST(MouseLongPressHolderTest)
#include "MouseLongPressHolderTest.moc"
