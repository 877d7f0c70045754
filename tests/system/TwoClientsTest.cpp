#include "demo-service/DemoService.h"
#include "support/FakeNotifications.h"
#include "support/ScratchDesktop.h"
#include "support/Test.h"
#include "support/app/ClientProcess.h"

namespace {

// A display of its own, on which the clients' windows lie where they are moved, 360 x 640 each, as no window
// manager moves them.
class XServer
{
public:
    XServer()
    {
        m_process.start("Xvfb", {"-displayfd", "1", "-screen", "0", "800x700x24", "-nolisten", "tcp"});
        QVERIFY(m_process.waitForReadyRead(10000));
        display = ':' + m_process.readLine().trimmed();
    }

    ~XServer()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }

    // What a user does with the mouse and the keyboard; answers what xdotool printed.
    QByteArray run(const QStringList &arguments) const
    {
        QProcess xdotool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        xdotool.setProcessEnvironment(environment);
        xdotool.start("xdotool", arguments);
        xdotool.waitForFinished();
        return xdotool.readAllStandardOutput().trimmed();
    }

    // Moves the window of that client to the given place, once it shows.
    bool place(const ClientProcess &client, int x) const
    {
        QByteArray window;
        return test::waitUntil([&] {
            window = run({"search", "--onlyvisible", "--pid", QString::number(client.processId())});
            return !window.isEmpty()
                   && run({"windowmove", window.split('\n').last(), QString::number(x), "0"}).isEmpty();
        });
    }

    // With KAMRO_SCREENSHOTS naming a folder, as for the journeys, leaves the whole display there.
    void shoot(const QString &name) const
    {
        if (const QString folder = qEnvironmentVariable("KAMRO_SCREENSHOTS"); !folder.isEmpty())
            QProcess::execute("import",
                              {"-display", display, "-window", "root", folder + '/' + name + ".png"});
    }

    QString display;

private:
    QProcess m_process;
};

// The built program, signed in as that user, on that display and on this process's session bus.
struct Phone : ClientProcess
{
    Phone(demo::DemoService &service, const XServer &screen, const QString &email)
        : ClientProcess(service)
    {
        set("DISPLAY", screen.display);
        set("QT_QPA_PLATFORM", "xcb");
        set("DBUS_SESSION_BUS_ADDRESS", qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
        storeSignIn(email);
    }
};

bool wasAsked(const demo::DemoService &service, const QString &operation, const demo::Account &who,
              const std::function<bool(const demo::Request &)> &about)
{
    return std::ranges::any_of(service.requests(operation), [&](const demo::Request &request) {
        return request["KamroClientkey"] == who.key && about(request);
    });
}

} // namespace

// Two users, each with the real program: what one posts, the other is told of, and sees on opening the push.
class TwoClientsTest : public QObject
{
    Q_OBJECT

private slots:
    void aCardPostedOnOnePhoneShowsOnTheOther()
    {
        if (!test::isOnPrivateBus(this))
            return;
        const XServer screen;
        FakeNotifications desktop;
        demo::DemoService service;
        const demo::Account maya = service.account(demo::people::maya);
        const demo::Account omar = service.account(demo::people::omar);
        const demo::Room garden = service.room(demo::rooms::garden);

        Phone omarsPhone(service, screen, demo::people::omar);
        omarsPhone.launch();
        QVERIFY(test::waitUntil([&] { return service.isReachable(demo::people::omar); }));
        QVERIFY(screen.place(omarsPhone, 400));

        Phone mayasPhone(service, screen, demo::people::maya);
        mayasPhone.launch({ClientProcess::linkTo(garden)});
        QVERIFY(test::waitUntil([&] {
            return wasAsked(service, "GetCards", maya,
                            [&](auto &asked) { return asked["CourseKey"] == garden.key; });
        }));
        QVERIFY(screen.place(mayasPhone, 0));

        // The compose bar lies above the add-card toolbar at the foot of the wall, its send button at the
        // right. Until the wall shows, a tap there meets the splash, so the user tries again.
        const QString text = "Seedlings arrive on Friday";
        QVERIFY(test::waitUntil([&] {
            screen.run({"mousemove", "150", "570", "click", "1", "sleep", "0.3", "key", "ctrl+a", "type",
                        "--delay", "20", text});
            screen.shoot("TwoClients-typed");
            screen.run({"mousemove", "338", "570", "click", "1"});
            return QTest::qWaitFor([&] { return !service.requests("New_AddFeedback").isEmpty(); }, 3000);
        }));

        // Omar's phone shows the rooms list, not that wall, so it tells him; his click opens the wall, new
        // card and all.
        QVERIFY2(test::waitUntil([&] { return !desktop.shown.isEmpty(); }), "Omar was not told");
        QVERIFY2(desktop.shown.last().contains(text), qPrintable(desktop.shown.last()));
        service.clearRequests();
        QVERIFY(test::waitUntil([&] {
            emit desktop.ActionInvoked(uint(desktop.shown.size()), "default");
            return wasAsked(service, "GetCards", omar,
                            [&](auto &asked) { return asked["CourseKey"] == garden.key; });
        }));
        screen.shoot("TwoClients");
    }

    // What `cmake --install` lays down runs from any folder, with its texts beside it, and signs in.
    void theInstalledClientRuns()
    {
        const QTemporaryDir prefix;
        QProcess install;
        install.start("cmake",
                      {"--install", QDir::cleanPath(test::builtFile("..")), "--prefix", prefix.path()});
        QVERIFY(install.waitForFinished(60000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
        for (const char *file :
             {"share/applications/kamro.desktop", "share/icons/hicolor/scalable/apps/kamro.svg",
              "libexec/kamro/references/en-US.txt"})
            QVERIFY2(QFile::exists(prefix.filePath(file)), file);

        const XServer screen;
        demo::DemoService service;
        const demo::Account maya = service.account(demo::people::maya);
        Phone phone(service, screen, demo::people::maya);
        phone.setProgram(prefix.filePath("bin/kamro"));
        phone.setWorkingDirectory(QDir::tempPath());
        phone.launch();
        QVERIFY(test::waitUntil(
            [&] { return wasAsked(service, "GetRooms_login", maya, [](auto &) { return true; }); }));
        QVERIFY(screen.place(phone, 0));
        screen.shoot("InstalledClient");
        QVERIFY2(phone.state() == QProcess::Running, phone.readAll().constData());
    }
};

KAMRO_TEST(TwoClientsTest)
#include "TwoClientsTest.moc"
