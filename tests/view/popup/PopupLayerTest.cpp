/*
 * Exercises the stacking of dialogs, alerts, toasts and a callout above a screen, and which of
 * them receives a tap, a key or the back action. A small QML scene appends a word to a log
 * whenever a handler runs, so a test proves both what happened and what did not by comparing the
 * whole string. Popups are opened through PopupUtil, from QML or directly from C++, and appear in
 * the scene's PopupLayer.
 */
#include "controller/helper/CalloutHelper.h"
#include "controller/utils/PopupUtil.h"
#include "support/Test.h"
#include "support/app/AppFixture.h"
#include "support/view/Stage.h"

namespace {

// The screen sits in a Loader so that a test can unload it while its callout is open. PopupLayer
// is declared after the Loader and therefore stacks above it.
struct Scene
{
    AppFixture app;
    Stage stage;
    QQuickItem *root = stage.show(R"(Item {
        id: root
        property string log
        function pressBack() { (screen.item as BaseView).callBackButtonHandler() }
        function leaveScreen() { screen.active = false }
        anchors.fill: parent
        Loader {
            id: screen
            anchors.fill: parent
            sourceComponent: BaseView {
                function onBackButton() { root.log += "back " }
                SimpleLabelButtonSkin { objectName: "openMenu"; onClicked: { root.log += "open "; menu.open() } }
                Callout {
                    id: menu
                    MenuButtonSkin {
                        objectName: "remove"
                        onClicked: PopupUtil.showDialog("Sure?", () => root.log += "ok ", () => root.log += "cancel ")
                    }
                }
            }
        }
        PopupLayer {}
    })");

    QString log() const { return root->property("log").toString(); }
    // Calls the screen's handler directly instead of sending a key. The screen must still be
    // loaded, because the Loader's item is null after leaveScreen.
    void pressBack() const { QMetaObject::invokeMethod(root, "pressBack"); }
};

} // namespace

class PopupLayerTest : public QObject
{
    Q_OBJECT

private slots:
    void aDialogTakesAllInputUntilItIsAnswered()
    {
        Scene scene;
        Stage &stage = scene.stage;
        stage.tap("openMenu");
        stage.tap("remove");
        // The button lies under the dialog, so this presses at its position. The log below gains
        // no second "open ", and the two keys together yield one "cancel " and no "ok ".
        stage.tapOver("openMenu");
        stage.press(Qt::Key_Return);
        stage.press(Qt::Key_Escape);
        QCOMPARE(scene.log(), "open cancel ");

        stage.tap("remove");
        // Focus goes from ok to cancel and wraps to ok again, so Tab never leaves the dialog.
        // Backtab from ok then wraps the other way, to cancel.
        for (const char *name : {"ok", "cancel", "ok"}) {
            stage.press(Qt::Key_Tab);
            QCOMPARE(stage.window().activeFocusItem()->objectName(), name);
        }
        stage.press(Qt::Key_Backtab);
        QCOMPARE(stage.window().activeFocusItem()->objectName(), "cancel");
        stage.tap("ok");
        QCOMPARE(scene.log(), "open cancel ok ");

        // With the dialog answered, the same key now closes the callout beneath it.
        stage.press(Qt::Key_Escape);
        QVERIFY(stage.seesNo("remove"));
    }

    void theBackKeyClosesPopupsThenTheCalloutThenTheScreen()
    {
        Scene scene;
        scene.stage.tap("openMenu");
        scene.stage.tap("remove");
        PopupUtil::showAlert("<b>Wait</b>");
        QVERIFY(scene.stage.sees("=<b>Wait</b>"));

        // Checking that each layer is visible before the press proves that the previous press
        // closed one layer and not several.
        for (const char *top : {"=<b>Wait</b>", "=Sure?", "remove"}) {
            QVERIFY(scene.stage.sees(top));
            scene.pressBack();
            QVERIFY(scene.stage.seesNo(top));
        }
        scene.pressBack();

        // The dialog was closed without "cancel " in the log, so going back runs neither of its
        // callbacks. Only the fourth press reaches the screen.
        QCOMPARE(scene.log(), "open back ");
    }

    void aCalloutClosesOnAPressOutsideAndWithItsScreen()
    {
        Scene scene;
        scene.stage.tap("openMenu");
        // The press outside closes the callout but does not reach the button under it, or the log
        // would read "open open ".
        scene.stage.tapOver("openMenu");
        QVERIFY(scene.stage.seesNo("remove"));
        QCOMPARE(scene.log(), "open ");

        scene.stage.tap("openMenu");
        QMetaObject::invokeMethod(scene.root, "leaveScreen");
        QVERIFY(test::waitUntil([] { return !CalloutHelper::instance().currentCallout(); }));
    }

    void theButtonsOfAnOverlongMessageStayInReach()
    {
        Scene scene;
        // The text is 22 characters repeated 300 times, 6600 in all, to outgrow the window. The
        // popup being gone afterwards proves that the tap landed on the button.
        PopupUtil::showAlert(QString("Words and more words. ").repeated(300));

        scene.stage.tap("ok");

        QVERIFY(!PopupUtil::currentPopup());
    }

    void onlyTheLatestToastsShowAndTheyBlockNothing()
    {
        Scene scene;
        for (const char *text : {"One", "Two", "Three", "Four", "Three"})
            PopupUtil::showToast(text);

        // Five calls leave three toasts. If the repeated "Three" took a place of its own, the last
        // three would be Three, Four, Three and "Two" would be gone.
        QVERIFY(scene.stage.sees("toast/=Two"));
        QCOMPARE(scene.stage.items("toast").size(), 3);
        scene.stage.tap("openMenu");
        QCOMPARE(scene.log(), "open ");
    }
};

KAMRO_TEST(PopupLayerTest)
#include "PopupLayerTest.moc"
