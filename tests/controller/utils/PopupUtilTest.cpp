/*
 * Checks how dialogs, alerts and toasts enter and leave the shared popup list. Answering or
 * removing a popup takes it out, and the current popup is then the last one remaining, or none.
 */
#include "controller/utils/PopupUtil.h"

#include "support/Test.h"
#include "support/app/AppFixture.h"

class PopupUtilTest : public QObject
{
    Q_OBJECT

private slots:
    void eachDialogIsAnsweredAtMostOnce()
    {
        const AppFixture app;
        QString answers;
        for (int i = 0; i < 3; ++i) {
            PopupUtil::showDialog(
                QString::number(i), [&] { answers += "ok "; }, [&] { answers += "cancel "; });
        }
        // Held apart from the live list, so that the indexes stay put and popups that have left
        // can still be called.
        const auto popups = PopupUtil::popupsList().items();

        popups[1]->removePopup();
        // An answer after removal reaches no handler, and neither does the second ok to popup 0
        // below.
        popups[1]->ok();
        QCOMPARE(PopupUtil::currentPopup(), popups[2]);
        popups[2]->cancel();
        QCOMPARE(PopupUtil::currentPopup(), popups[0]);
        popups[0]->ok();
        popups[0]->ok();

        QCOMPARE(answers, "cancel ok ");
        QVERIFY(!PopupUtil::currentPopup());
    }

    void anAlertThatAHandlerOpensStays()
    {
        const AppFixture app;
        // The alert opens while the dialog is still handling its ok, so closing must take out that
        // dialog and not whichever popup is current by then.
        PopupUtil::showDialog("Leave?", [] { PopupUtil::showAlert("You can't"); });

        PopupUtil::currentPopup()->ok();

        QCOMPARE(PopupUtil::popupsList().count(), 1);
        QCOMPARE(PopupUtil::currentPopup()->message(), "You can't");
    }

    void aToastIsAnAlertOnlyOnTheSimulator()
    {
        const AppFixture app;

        PopupUtil::showToast("Saved");
        QVERIFY(!PopupUtil::currentPopup());

        fake<FakeRuntime>().phone.cpuArchitecture = "x86";
        fake<FakeRuntime>().phone.isDebugger = true;
        PopupUtil::showToast("Saved");

        QCOMPARE(PopupUtil::currentPopup()->message(), "TOAST - Saved");
        // Two calls but one toast: on the simulator the alert takes the toast's place.
        QCOMPARE(app.toasts, QStringList{"Saved"});
    }
};

KAMRO_TEST(PopupUtilTest)
#include "PopupUtilTest.moc"
