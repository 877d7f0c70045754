/*
 * Starts a client against a demo service and checks where a launch leads, what it takes from a
 * link, and how later events reach the running app. A test builds the service, then a Client on
 * it, and puts stored data and fakes in place before start(), which works from them. Results are
 * read through the client or straight from singletons such as ApplicationModel and Log. Time moves
 * when a test advances the fake clock. The density test needs none of this and calls one function
 * directly.
 */
#include "controller/utils/appUtil/AppSpinnerUtil.h"
#include "controller/utils/appUtil/BusyHold.h"
#include "controller/utils/appUtil/ScreenSize.h"
#include "controller/utils/logger/Log.h"
#include "model/consts/AppConst.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LocaleModel.h"
#include "model/vo/InvokeDataVO.h"
#include "model/vo/viewVO/BaseViewStateVO.h"
#include "support/FakeNetworkInfo.h"
#include "support/FakePush.h"
#include "support/app/Client.h"

class StartUpTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows begin with a complete stored sign-in and blank the fields listed in forgotten. With
    // the key gone, the client signs in once if it has a password, even an old one, and not at all
    // with an empty one.
    void choosesTheFirstScreen_data()
    {
        QTest::addColumn<QStringList>("forgotten");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("signIns");
        const QString right = demo::people::password;

        QTest::newRow("signed in") << QStringList() << right << "RoomsView" << 0;
        QTest::newRow("no key") << QStringList{"kamroSpecialKey"} << right << "RoomsView" << 1;
        QTest::newRow("no key, old password") << QStringList{"kamroSpecialKey"} << "old"
                                              << "LoginView" << 1;
        QTest::newRow("no key, no password") << QStringList{"kamroSpecialKey"} << ""
                                             << "LoginView" << 0;
        QTest::newRow("logged out") << QStringList{"kamroClientId"} << ""
                                    << "LoginView" << 0;
        QTest::newRow("first start") << QStringList{"kamroClientId", "email"} << ""
                                     << "IntroView" << 0;
    }

    void choosesTheFirstScreen()
    {
        QFETCH(QStringList, forgotten);
        QFETCH(QString, password);
        QFETCH(QString, view);
        demo::DemoService service;
        Client client(service);
        client.storeSignIn();
        const auto record = LoginInfoVO::getFromLocal();
        record->credentials()->setPassword(password);
        // The email belongs to the credentials and the other fields to the record, hence the
        // choice of object. A name must be a declared property, because setProperty would
        // otherwise attach a dynamic one and leave the field unchanged.
        for (const QString &field : forgotten)
            (field == "email" ? static_cast<QObject *>(record->credentials().get()) : record.get())
                ->setProperty(qPrintable(field), "");
        record->persist();

        client.start();

        QVERIFY(client.reaches(view));
        QTEST(int(service.requests("Newer_CheckUserNew").size()), "signIns");
        QCOMPARE(ApplicationModel::instance().states.size(), 24u);
    }

    void aLaterLaunchOnlyReplacesTheTarget()
    {
        demo::DemoService service;
        Client client(service);
        client.start();
        // Held by reference, so the checks below see what the model holds at that moment and not
        // the target from the start.
        const auto &target = ApplicationModel::instance().invokeData;

        // The odd capitals in CourseID and groupid do no harm. The id is cut to six digits,
        // 1234567 to 123456, and the key stops at the bar and turns to lower case, Ab-C|z to ab-c.
        emit fake<FakeRuntime>().invoked("openUrl",
                                         {"kamro://x?CourseID=1234567&courseKey=Ab-C|z&groupid=8"});
        QCOMPARE(QStringList({target->courseId(), target->courseKey(), kit::toText(target->groupId())}),
                 QStringList({"123456", "ab-c", "8"}));
        QVERIFY(!target->isCard());
        QVERIFY(client.hasLogged("courseKey=***")
                && !Log::instance().logText().contains("ab-c", Qt::CaseInsensitive));

        // The same text leaves a target when it comes from a notification and clears it when it
        // comes as a link, so the notification has to go first.
        emit fake<FakeRuntime>().invoked("notification", {"a://b://c"});
        QVERIFY(target);
        emit fake<FakeRuntime>().invoked("openUrl", {"a://b://c"});
        QVERIFY(!target);
        QCOMPARE(Log::instance().logText().count("IntroView activated"), 1);
    }

    void aLinkThatCannotBeOpenedLeadsToTheRooms()
    {
        demo::DemoService service;
        Client client(service);
        client.storeSignIn();

        client.start({"kamro://open?courseId=1&courseKey=wrong"});

        QVERIFY(client.reaches("RoomsView"));
        QCOMPARE(client.toasts.size(), 1);
    }

    void startsWithoutItsLocaleFile()
    {
        demo::DemoService service;
        Client client(service);
        fake<FakeRuntime>().parameters = {{"baseUrl", "file:///nowhere"}};

        client.start();

        QVERIFY(client.showsToast("Error loading locale. file:///nowhere/references/en-US.txt"));
        QCOMPARE(client.view(), "IntroView");
    }

    void anIphoneKeepsTheIdThatItGenerated()
    {
        demo::DemoService service;
        const auto storage = std::make_shared<FakeStorage>();
        storage->stores["FXAppUDIDCache"] = {{"udid", "02:00:00:00:00:00"}};
        // The client ends with the call, while the storage outlives it and links the two starts.
        // The id is copied out before the client is destroyed.
        const auto idAtStart = [&] {
            Client client(service, storage);
            fake<FakeRuntime>().play("ios");
            client.start();
            return AppConst::instance().UDID;
        };

        const QString id = idAtStart();

        QCOMPARE(id.size(), 36);
        QCOMPARE(idAtStart(), id);
    }

    // Each request holds the spinner up for itself, 20 s at most from when it was raised; neither the end of
    // another nor its safety hide takes it down.
    void eachHoldShowsTheSpinnerForTwentySecondsAtMost()
    {
        demo::DemoService service;
        Client client(service);
        client.start();
        const ApplicationModel &application = ApplicationModel::instance();
        const AppSpinnerUtil &spinner = AppSpinnerUtil::instance();
        BusyHold first;
        BusyHold second;

        // The first hold runs from 0 s to 20 s and the second from 19 s to 39 s. Lowering the
        // first at 20 s therefore leaves the spinner up, and at 39 s it hides although the second
        // hold still keeps the application busy.
        first.raise();
        fake<FakeClock>().advance(19s);
        second.raise();
        fake<FakeClock>().advance(1s);
        first.lower();
        QVERIFY(spinner.isShown());
        fake<FakeClock>().advance(19s);
        QVERIFY(!spinner.isShown() && application.isAppBusy());

        second.raise();
        QVERIFY(spinner.isShown());
        second.lower();
        QVERIFY(!spinner.isShown() && !application.isAppBusy());
    }

    void followsTheForegroundAndTheNetwork()
    {
        demo::DemoService service;
        Client client(service);
        client.start();

        emit fake<FakeRuntime>().deactivated();
        fake<FakeNetworkInfo>().setOnline(false);

        QCOMPARE(fake<FakePush>().inForeground, false);
        QVERIFY(!ApplicationModel::instance().internetConnectionActive());
        QCOMPARE(client.toasts, QStringList{localeText("MobileHelper.lostConnection")});
        QVERIFY(client.hasLogged("onNetworkChanged :: value=false; view=IntroView"));
    }

    void picksTheDensityBucket()
    {
        const auto bucket = [](double dpi, const QString &os = {}, int side = 0) {
            return AppDPIProvider::runtimeDPI({.os = os, .screenDpi = dpi, .screenResolution = {side, 1}});
        };

        // The lower bounds belong to their bucket: 199.9 still gives 160 and 200 gives 240. An
        // unset density falls back to 160.
        QCOMPARE(QList({bucket(199.9), bucket(200), bucket(270), bucket(360), bucket(kit::UNSET)}),
                 QList({160, 240, 320, 480, 160}));
        // For an iPad the side decides and the density does not: 2000 gives 160 even at 400 dpi,
        // 2001 gives 320 even at 100. The iPhone gets 320 at 401 dpi, which would be 480 by
        // density alone.
        QCOMPARE(
            QList({bucket(400, "iPad4,1", 2000), bucket(100, "iPad4,1", 2001), bucket(401, "iPhone7,1")}),
            QList({160, 320, 320}));
    }
};

KAMRO_TEST(StartUpTest)
#include "StartUpTest.moc"
