/*
 * Tests how the side panels of a menu view open, push the content aside and close again. The
 * panels are opened by setting the view's flags, and closing is read back from those flags or from
 * the panel's visibility. List rows and content share one tap counter, so a gesture that leaks
 * through as a click shows up in it.
 */
#include "support/Test.h"
#include "support/app/AppFixture.h"
#include "support/view/Stage.h"

namespace {

struct Scene
{
    AppFixture app;
    Stage stage;
    QQuickItem *view = stage.show(R"(UserMenuBaseView {
        id: root
        property int taps
        anchors.fill: parent
        menuContent: BaseList {
            anchors.fill: parent
            model: 30
            delegate: CustomIconButtonSkin { width: 268; onClicked: ++root.taps }
        }
        SimpleLabelButtonSkin { objectName: "content"; anchors.fill: parent; onClicked: ++root.taps }
    })");

    // Settles the stage first so that the position is not read halfway through a layout change.
    double leftOf(const QString &name)
    {
        stage.settle();
        return stage.item(name)->mapToScene({}).x();
    }
};

} // namespace

class MenuBaseViewTest : public QObject
{
    Q_OBJECT

private slots:
    void aPressBesideThePanelOnlyClosesIt()
    {
        Scene scene;
        scene.view->setProperty("isMenuOpened", true);
        // The open panel shifts the content right by its own width, 268.
        QTRY_COMPARE(scene.leftOf("content"), 268);

        scene.stage.tapOver("content");
        QVERIFY(scene.stage.seesNo("menuGroup"));
        QCOMPARE(scene.view->property("taps"), 0);

        scene.stage.tap("content");
        QCOMPARE(scene.view->property("taps"), 1);
    }

    void onlyASwipeTowardsItsSideClosesAPanel()
    {
        Scene scene;
        // The sign of away is the closing direction. For the left panel, +100 is the wrong way and
        // (-50, -200) is mostly vertical, so neither closes it; (-100, 0) does.
        for (const auto &[panel, flag, away] :
             {std::tuple("menuGroup", "isMenuOpened", -100), {"usersGroup", "isUsersListOpened", 100}}) {
            scene.view->setProperty(flag, true);
            scene.stage.drag(panel, {-away, 0});
            scene.stage.drag(panel, {away / 2, -200});
            QCOMPARE(scene.view->property(flag), true);

            scene.stage.drag(panel, {away, 0});
            QCOMPARE(scene.view->property(flag), false);
            QCOMPARE(scene.view->property("swiped"), true);
            // The swiped flag outlives the gesture and falls back only as time passes, so the fake
            // clock is moved on before the next panel is tried.
            fake<FakeClock>().advance(1s);
            QCOMPARE(scene.view->property("swiped"), false);
        }
        QCOMPARE(scene.view->property("taps"), 0);
    }

    void theRightPanelFollowsTheWindowsWidth()
    {
        Scene scene;
        scene.stage.resize(800, 600);
        scene.view->setProperty("isUsersListOpened", true);

        // The panel's left edge is expected at 800 - 268 = 532, with the content pushed left by
        // the same 268.
        QTRY_COMPARE(scene.leftOf("usersGroup"), 800 - 268);
        QCOMPARE(scene.leftOf("content"), -268);
        scene.stage.press(Qt::Key_Escape);
        QVERIFY(scene.stage.seesNo("usersGroup"));
    }
};

KAMRO_TEST(MenuBaseViewTest)
#include "MenuBaseViewTest.moc"
