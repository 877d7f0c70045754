#include "model/model/ApplicationModel.h"
#include "model/model/LocaleModel.h"
#include "model/vo/login/LoginInfoVO.h"
#include "support/app/ServiceFaults.h"
#include "support/view/Journey.h"

using namespace std::chrono_literals;

class AccountJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void signsInAfterAWrongPasswordAndStaysSignedIn()
    {
        demo::DemoService service;
        const auto storage = std::make_shared<FakeStorage>();
        {
            Journey journey(service, storage);
            journey.start();
            QVERIFY(journey.sees("=Collaborative messenger"));
            journey.screenshot("IntroView");
            journey.tap("goToLogin");
            journey.fill("email", "maya@example.org\n");
            journey.screenshot("LoginView");
            journey.type("wrong\n");

            // Refused, then dropped: each time the keyboard stays in the password, to mend it and try again.
            QVERIFY(journey.waitUntil([&] { return journey.toasts.size() == 1; }));
            QCOMPARE(journey.value("password", "text"), "wrong");
            for (int i = 0; i < 5; ++i)
                journey.press(Qt::Key_Backspace);
            service.drop("Newer_CheckUserNew");
            journey.type(QString(demo::people::password) + "\n");
            QVERIFY(journey.waitUntil([&] { return journey.toasts.size() == 2; }));
            QCOMPARE(journey.toasts.last(), localeText("Command.fail.connectionIssue"));
            journey.press(Qt::Key_Return);
            QVERIFY(journey.reaches("RoomsView"));
        }

        Journey again(service, storage);
        again.start();
        QVERIFY(again.reaches("RoomsView"));
        QCOMPARE(service.requests("Newer_CheckUserNew").size(), 3);
    }

    void registersByTheKeyboardAlone()
    {
        demo::DemoService service;
        Journey journey(service);
        journey.start();
        journey.tap("goToRegister");
        journey.tap("openTerms");
        QCOMPARE(fake<FakeRuntime>().openedUrls.value(0).path(), "/Kamro/terms.html");

        journey.fill("name", "דנה לוי\ndana+new@example.org\n");
        journey.screenshot("RegisterView");
        journey.type("a long password\n");

        QVERIFY(journey.reaches("RoomsView"));
        QCOMPARE(service.account("dana+new@example.org").name, "דנה לוי");
    }

    void asksForAReminderAndGoesAllTheWayBack()
    {
        demo::DemoService service;
        Journey journey(service);
        journey.start();
        journey.tap("goToLogin");
        journey.tap("goToPassRemindView");

        journey.fill("remindEmail", "maya@\n");
        QVERIFY(journey.sees("=" + localeText("Command.loginView.forgot.request.invalidEmail")));
        journey.screenshot("ForgotPasswordView");
        journey.type("elsewhere.org\n");
        QVERIFY(journey.showsToast(localeText("Command.loginView.forgot.request.emailNotFound")));
        journey.fill("remindEmail", demo::people::maya);
        journey.tap("remindPassword");
        QVERIFY(journey.reaches("LoginView"));
        QCOMPARE(service.requests("Forgot").size(), 2);

        journey.settle();
        journey.press(Qt::Key_Escape);
        QVERIFY(journey.reaches("IntroView"));
        journey.pressBack();
        QVERIFY(fake<FakeRuntime>().hasQuit);
    }

    // No spinner holds the reminder, so that the user may leave while it goes out. A second Return while the
    // first ask is on its way sends no second mail, but shows the spinner until the first is answered; once
    // the service has answered or failed, the user may ask again.
    void asksForAReminderOnceAtATime()
    {
        demo::DemoService service;
        Journey journey(service);
        journey.start();
        journey.tap("goToLogin");
        journey.tap("goToPassRemindView");
        journey.fill("remindEmail", demo::people::maya);

        service.stall("Forgot");
        journey.press(Qt::Key_Return);
        QVERIFY(journey.waitUntil([&] { return service.requests("Forgot").size() == 1; }));
        QVERIFY(journey.seesNo("spinner"));
        journey.press(Qt::Key_Return);
        QVERIFY(journey.sees("spinner"));
        journey.press(Qt::Key_Return);
        service.release("Forgot");
        QVERIFY(journey.reaches("LoginView"));
        QVERIFY(journey.seesNo("spinner"));
        QCOMPARE(service.requests("Forgot").size(), 1);

        journey.tap("goToPassRemindView");
        journey.fill("remindEmail", demo::people::maya);
        service.fail("Forgot", 503);
        journey.tap("remindPassword");
        QVERIFY(journey.showsToast(localeText("Command.fail.connectionError.alert")));
        journey.tap("remindPassword");
        QVERIFY(journey.reaches("LoginView"));
        QCOMPARE(service.requests("Forgot").size(), 3);
    }

    // A reply that trickles in keeps its connection past the spinner, which hides after 20 s. The user who
    // then goes back and opens the form again is not signed in by the form that they left, and what they
    // type is theirs.
    void aSignInLeftBehindSignsNobodyIn()
    {
        demo::DemoService service;
        Journey journey(service);
        journey.start();
        journey.tap("goToLogin");
        journey.fill("email", QString(demo::people::maya) + "\n");
        service.trickle("Newer_CheckUserNew");
        journey.type(QString(demo::people::password) + "\n");
        QVERIFY(journey.sees("spinner"));

        faults::trickleFor(service, "Newer_CheckUserNew", 21s);
        QVERIFY(journey.seesNo("spinner"));
        QVERIFY(ApplicationModel::instance().isAppBusy());
        journey.tap("goBack");
        journey.tap("goToLogin");
        journey.fill("email", demo::people::omar);
        service.release("Newer_CheckUserNew");
        QVERIFY(journey.waitUntil([] { return !ApplicationModel::instance().isAppBusy(); }));
        QCOMPARE(journey.view(), "LoginView");
        QCOMPARE(journey.value("email", "text"), demo::people::omar);
        QCOMPARE(ApplicationModel::instance().userInfo()->kamroSpecialKey(), "");
        QCOMPARE(journey.toasts, {});

        journey.fill("password", QString(demo::people::password) + "\n");
        QVERIFY(journey.reaches("RoomsView"));
        QCOMPARE(ApplicationModel::instance().userInfo()->kamroSpecialKey(),
                 service.account(demo::people::omar).key);
    }

    // On a slow line the reply to a mistyped password is still on its way when the spinner hides. The right
    // one, typed then, goes out with a spinner of its own, which the first reply neither takes down nor
    // decides.
    void theRightPasswordAfterTheSpinnerHidesSignsIn()
    {
        demo::DemoService service;
        Journey journey(service);
        journey.start();
        journey.tap("goToLogin");
        journey.fill("email", QString(demo::people::maya) + "\n");
        service.trickle("Newer_CheckUserNew", demo::Calls::All);
        journey.type("wrong\n");
        QVERIFY(journey.sees("spinner"));
        faults::trickleFor(service, "Newer_CheckUserNew", 21s);
        QVERIFY(journey.seesNo("spinner"));

        journey.fill("password", demo::people::password);
        journey.tap("runLoginViaKamro");
        QVERIFY(journey.sees("spinner"));
        QVERIFY(journey.waitUntil([&] { return service.requests("Newer_CheckUserNew").size() == 2; }));
        service.release("Newer_CheckUserNew", demo::Calls::Next);
        QTest::qWait(300);
        QVERIFY(journey.sees("spinner"));
        QCOMPARE(journey.view(), "LoginView");
        service.release("Newer_CheckUserNew");
        QVERIFY(journey.reaches("RoomsView"));
        QCOMPARE(journey.toasts, {});
        QCOMPARE(service.requests("Newer_CheckUserNew").last()["Pass"], demo::people::password);
    }
};

KAMRO_TEST(AccountJourneyTest)
#include "AccountJourneyTest.moc"
