/*
 * Checks how the Linux device starts, passes links on, maps back input and sends analytics.
 * Settings come from environment variables, which a scratch desktop sets for each test. Arguments
 * are parsed first, and only the launch reports them, as a signal that arrives through the event
 * loop. The analytics test uses a local demo service as the receiver and counts the requests
 * there.
 */
#include "platform/linux/LinuxDevice.h"

#include "demo-service/DemoService.h"
#include "platform/IAnalytics.h"
#include "platform/IRuntime.h"
#include "platform/linux/SingleInstance.h"
#include "support/ScratchDesktop.h"
#include "support/Test.h"

#include <QWindow>

using namespace platform;

class LinuxDeviceTest : public QObject
{
    Q_OBJECT

private slots:
    void endsOnArgumentsThatStartNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");

        // Asking for help is a success. The other rows are wrong usage and end with 2.
        QTest::newRow("help") << QStringList{"--help"} << 0;
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2;
        QTest::newRow("two links") << QStringList{"kamro://a", "kamro://b"} << 2;
        QTest::newRow("no value") << QStringList{"--param", "Cid"} << 2;
        QTest::newRow("no name") << QStringList{"--param", "=7"} << 2;
    }

    void endsOnArgumentsThatStartNothing()
    {
        QFETCH(QStringList, arguments);
        const ScratchDesktop desktop;

        // No exit code means that the program goes on to start. The -1 stands for that and matches
        // none of the expected codes.
        QTEST(LinuxDevice().parseArguments(QStringList{"kamro"} + arguments).value_or(-1), "exitCode");
    }

    void launchesWithItsLinkAndParameters()
    {
        ScratchDesktop desktop;
        // Set before the device is made, so that it takes the role of an iOS device, as the last
        // check shows.
        desktop.set("KAMRO_DEVICE", "ios");
        LinuxDevice device;
        QSignalSpy invoked(&IRuntime::instance(), &IRuntime::invoked);

        // A parameter is split at its first equals sign, so "a=b=c" gives a the value "b=c" and
        // "d=" gives d an empty one. Both spellings of the option are accepted.
        QVERIFY(!device.parseArguments({"kamro", "--param", "a=b=c", "kamro://x", "--param=d="}));
        // Parsing alone must not announce the link.
        QVERIFY(invoked.isEmpty());
        device.launch();

        QVERIFY(invoked.wait());
        QCOMPARE(invoked.takeFirst(), (QVariantList{"openUrl", QStringList{"kamro://x"}}));
        QCOMPARE(IRuntime::instance().launchParameters(), (QVariantMap{{"a", "b=c"}, {"d", ""}}));
        QVERIFY(capabilities().isIos() && !capabilities().isAndroid()
                && !capabilities().version.contains("AND"));
    }

    void aSecondStartHandsOverItsLink()
    {
        ScratchDesktop desktop;
        LinuxDevice device;
        QWindow window;
        IRuntime &runtime = IRuntime::instance();
        QSignalSpy invoked(&runtime, &IRuntime::invoked);
        const QSignalSpy deactivated(&runtime, &IRuntime::deactivated);
        const QSignalSpy activated(&runtime, &IRuntime::activated);
        // Nothing runs yet, so there is no one to hand over to, and this device goes on as the
        // running instance.
        QVERIFY(!device.handOverToRunningInstance());
        device.attach(&window);
        device.launch();
        QVERIFY(invoked.wait());
        // Puts the program in the background, so that the hand-over has to bring it back, which
        // the count of activations shows.
        runtime.moveToBackground();
        QCOMPARE(deactivated.size(), 1);

        // The letter outside ASCII, the percent code and the line break have to arrive unchanged.
        const QString link = "kamro://courseid=7&coursekey=ש%20\n";
        QVERIFY(SingleInstance().handOver(link));

        QVERIFY(invoked.wait());
        // The first start had no link and was reported as a standard one. The handed-over link
        // comes as a second report.
        QCOMPARE(invoked.first(), (QVariantList{"standard", QStringList()}));
        QCOMPARE(invoked.last(), (QVariantList{"openUrl", QStringList{link}}));
        QCOMPARE(activated.size(), 1);

        // The running instance is found through the data folder, so with another folder there is
        // none.
        desktop.set("XDG_DATA_HOME", desktop.path("other"));
        QVERIFY(!SingleInstance().handOver(link));
    }

    void threeInputsAreTheBackKey()
    {
        const ScratchDesktop desktop;
        LinuxDevice device;
        QWindow window;
        window.resize(360, 640);
        window.show();
        device.attach(&window);
        const QSignalSpy pressed(&IRuntime::instance(), &IRuntime::backKeyPressed);

        // None of these is the back key: an arrow without Alt, Escape and a click with the left
        // button.
        QTest::keyClick(&window, Qt::Key_Left);
        QTest::keyClick(&window, Qt::Key_Escape);
        QTest::mouseClick(&window, Qt::LeftButton);
        QCOMPARE(pressed.size(), 0);

        // The key and Alt+Left count once each and the double click twice, as it presses the
        // button two times, which gives 4.
        QTest::keyClick(&window, Qt::Key_Back);
        QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
        QTest::mouseDClick(&window, Qt::BackButton);
        QCOMPARE(pressed.size(), 4);
    }

    void sendsAnalyticsOnlyToTheAddressesThatAreSet()
    {
        ScratchDesktop desktop;
        const LinuxDevice device;
        const demo::DemoService service({.seeded = false});
        IGoogleAnalytics &analytics = IGoogleAnalytics::instance();
        QVERIFY(!analytics.isSupported());
        // No address is set at this point, so this event must not be among the requests counted
        // below.
        IMixpanel::instance().track("Unsent");

        // Set after the device was made, so the addresses must not be fixed at its construction.
        desktop.set("KAMRO_ANALYTICS_URL", service.url().toString() + "collect");
        desktop.set("KAMRO_MIXPANEL_URL", service.url().toString() + "track");
        // Starting a session sends nothing by itself. The start travels with the next event as a
        // field, which is why two requests are expected and not three.
        analytics.startSession("UA-1");
        analytics.sendEvent("visit", "room", 1234567);
        IMixpanel::instance().track("Add card");

        QVERIFY(test::waitUntil([&] { return service.requests().size() == 2; }));
        QCOMPARE(service.requests("track").size(), 1);
        const demo::Request hit = service.requests("collect").value(0);
        // The value has to arrive as plain digits, without grouping or an exponent.
        QCOMPARE((QStringList{hit["tid"], hit["ea"], hit["ev"], hit["sc"]}),
                 (QStringList{"UA-1", "room", "1234567", "start"}));
    }
};

KAMRO_TEST(LinuxDeviceTest)
#include "LinuxDeviceTest.moc"
