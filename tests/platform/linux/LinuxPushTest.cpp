/*
 * Follows a push from the server's end of a WebSocket through the push layer to the application's
 * signals and the desktop's notifications, and back again when one is clicked. PushServer puts its
 * address into the environment, so it has to exist before a Phone is built and registers. Delays
 * and scheduled notifications run on a fake clock that tests move by hand, while the socket and
 * the bus need the real event loop.
 */
#include "platform/linux/LinuxPush.h"

#include "platform/linux/LinuxDevice.h"
#include "platform/linux/LinuxLocalStore.h"
#include "platform/linux/LinuxRuntime.h"
#include "support/FakeDevice.h"
#include "support/FakeNotifications.h"
#include "support/ScratchDesktop.h"
#include "support/Test.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QWindow>

using namespace platform;

namespace {

// QJsonObject keeps its keys sorted, so two equal objects give the same text whatever order they
// were written in, and greetings can be compared as strings.
QString textOf(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The push service's end of the socket.
struct PushServer
{
    explicit PushServer(ScratchDesktop &desktop)
    {
        // No port is given, so the system picks a free one and serverUrl() carries it.
        server.listen(QHostAddress::LocalHost);
        desktop.set("KAMRO_PUSH_URL", server.serverUrl().toString());
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            // A reconnecting client replaces the socket here, so tests always send on the latest
            // connection.
            socket.reset(server.nextPendingConnection());
            QObject::connect(socket.get(), &QWebSocket::textMessageReceived,
                             [this](const QString &text) { greetings << text; });
        });
    }

    [[nodiscard]] bool isGreeted(int times) const
    {
        return test::waitUntil([&] {
            // The wait before a reconnection runs on the fake clock, which has to be pushed along
            // at each poll. The count is the total since the server started, not the number of new
            // greetings.
            fake<FakeClock>().skipShortDelay();
            return greetings.size() == times;
        });
    }

    QWebSocketServer server{"Test", QWebSocketServer::NonSecureMode};
    // The server is the parent of its pending connections. Declared after it, the socket is
    // destroyed first and so is not deleted twice.
    std::unique_ptr<QWebSocket> socket;
    QStringList greetings;
};

// The real push layer on a fake clock.
struct Phone : Context
{
    Phone()
    {
        provide<IClock, FakeClock>();
        provide<ILocalStore, LinuxLocalStore>();
        provide<IRuntime, LinuxRuntime>();
        provide<IPushNotifications, LinuxPush>();
        IClock::instance();
    }
};

} // namespace

class LinuxPushTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsItsTokenAndDeliversItBeforeTheLaunch()
    {
        ScratchDesktop desktop;
        const auto tokenAtLaunch = [] {
            LinuxDevice device;
            QString token, atLaunch;
            IPushNotifications::instance().registerForPush("1");
            connect(&IPushNotifications::instance(), &IPushNotifications::tokenReceived,
                    [&](const QString &text) { token = text; });
            // Copies the token as it stands when the launch is reported. If the launch came first,
            // the copy would be empty.
            connect(&IRuntime::instance(), &IRuntime::invoked, [&] { atLaunch = token; });
            device.launch();
            QCoreApplication::processEvents();
            return atLaunch;
        };

        const QString android = tokenAtLaunch();
        desktop.set("KAMRO_DEVICE", "ios");
        QString ios = tokenAtLaunch();

        // Seven groups followed by a space and one last group make 8 × 8 = 64 hexadecimal digits.
        // Without brackets and spaces they must equal the token of the first device, which was
        // kept in the same scratch desktop.
        QVERIFY(QRegularExpression("^<([0-9a-f]{8} ){7}[0-9a-f]{8}>$").match(ios).hasMatch());
        QCOMPARE(ios.remove(QRegularExpression("[<> ]")), android);
    }

    void receivesPushesAcrossALostConnectionWithoutABus()
    {
        ScratchDesktop desktop;
        PushServer server(desktop);
        const Phone phone;
        IPushNotifications &push = IPushNotifications::instance();
        const QSignalSpy tokens(&push, &IPushNotifications::tokenReceived);
        QSignalSpy inFront(&push, &IPushNotifications::receivedInForeground);
        QSignalSpy inBackground(&push, &IPushNotifications::receivedInBackground);
        const QJsonObject payload{{"contentText", "Hi"}};

        push.registerForPush("1");
        QVERIFY(server.isGreeted(1));
        // Text that is not JSON still counts as a push, and arrives with an empty payload.
        server.socket->sendTextMessage("not JSON");
        QVERIFY(inFront.wait());

        // Drops the connection without a closing handshake, as a lost network would; the client
        // has to return by itself and greet again with the same token.
        server.socket->abort();
        QVERIFY(server.isGreeted(2));
        push.setAppInForeground(false);
        push.setBadgeNumber(3);
        server.socket->sendTextMessage(textOf(payload));
        QVERIFY(inBackground.wait());

        QCOMPARE(server.greetings[1], textOf({{"token", tokens[0][0].toString()}, {"platform", "android"}}));
        QCOMPARE(QList<QVariantList>(inFront), QList<QVariantList>{{QJsonObject()}});
        QCOMPARE(QList<QVariantList>(inBackground), QList<QVariantList>{{payload}});
    }

    void aClickBringsThePayloadBack_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QJsonObject>("pushed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QJsonObject>("reposted");

        // The columns hold what is pushed, what is shown as title, text and number of the
        // notification replaced (0 for a new one), and the payload of a clicked local
        // notification. Only the text is escaped: "<b>" becomes "&lt;b&gt;", while the title "R&D"
        // stays as it is.
        QTest::newRow("android") << "android" << QJsonObject{{"contentTitle", "R&D"}, {"contentText", "<b>"}}
                                 << "R&D|&lt;b&gt;|0" << QJsonObject{{"data", 1}};
        // This push carries no title, so "Kamro" stands in. A local payload comes back as a string
        // under "userInfo", not as parsed JSON.
        QTest::newRow("ios") << "ios" << QJsonObject{{"aps", QJsonObject{{"alert", "Hi"}}}} << "Kamro|Hi|0"
                             << QJsonObject{{"userInfo", R"({"data":1})"}};
    }

    void aClickBringsThePayloadBack()
    {
        if (!test::isOnPrivateBus(this))
            return;
        QFETCH(QString, device);
        QFETCH(QJsonObject, pushed);
        ScratchDesktop desktop;
        desktop.set("KAMRO_DEVICE", device);
        PushServer server(desktop);
        FakeNotifications notifications;
        const Phone phone;
        QWindow window;
        LinuxRuntime::instance().attach(&window);
        IPushNotifications &push = IPushNotifications::instance();
        const QSignalSpy opened(&push, &IPushNotifications::broughtToForeground);
        const auto shows = [&](int count) {
            return test::waitUntil([&] { return notifications.shown.size() == count; });
        };
        push.registerForPush("1");
        QVERIFY(server.isGreeted(1));

        IRuntime::instance().moveToBackground();
        push.setAppInForeground(false);
        server.socket->sendTextMessage(textOf(pushed));
        QVERIFY(shows(1));
        QTEST(notifications.shown[0], "shown");
        // No notification has the number 99, so this click must be ignored; the list of opened
        // payloads below has a single entry.
        emit notifications.ActionInvoked(99, "default");
        QVERIFY(notifications.click(1, opened));
        QCOMPARE(QList<QVariantList>(opened), QList<QVariantList>{{pushed}});
        QCOMPARE(window.windowState(), Qt::WindowNoState);

        const qint64 now = IClock::instance().now().toSecsSinceEpoch();
        // The second call reuses the identifier 7 and so replaces the first. Advancing by 10
        // seconds shows "Sooner", due after 2, and then "Later", due after 10, while "Replaced"
        // never appears. With the push from before that makes three.
        push.sendLocalNotification({"Replaced", now + 5, "Room", "{}", 7});
        push.sendLocalNotification({"Later", now + 10, "Room", R"({"data":1})", 7});
        push.sendLocalNotification({"Sooner", now + 2, "Room", "{}", 8});
        fake<FakeClock>().advance(10s);
        QVERIFY(shows(3));
        QCOMPARE(notifications.shown.sliced(1), (QStringList{"Room|Sooner|0", "Room|Later|0"}));
        QVERIFY(notifications.click(3, opened));
        QTEST(opened.last()[0].toJsonObject(), "reposted");

        // The clock has moved 10 seconds past this time, so the notification is shown at once.
        // Identifier 8 was last shown as number 2, "Sooner", and that is the one it replaces.
        push.sendLocalNotification({"Again", now, "Room", "{}", 8});
        push.setBadgeNumber(4);
        QVERIFY(shows(4));
        QCOMPARE(notifications.shown.last(), "Room|Again|2");
        // The badge travels over the bus and arrives some time after the call.
        QVERIFY(test::waitUntil([&] { return notifications.badge["count"] == 4; }));
    }
};

KAMRO_TEST(LinuxPushTest)
#include "LinuxPushTest.moc"
