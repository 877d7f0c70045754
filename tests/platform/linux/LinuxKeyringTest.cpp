/*
 * Runs the encrypted store against a real secret service, and also without one, to check what
 * survives a run of the application. A Run opens the store and ends with its scope, so whatever a
 * later Run reads must have been kept outside the process's earlier objects. Daemon starts, pauses
 * and ends the service, which lets a test make it answer late or disappear. Since stores work
 * asynchronously, tests wait for settled or for persistence before they check.
 */
#include "platform/linux/LinuxKeyring.h"

#include "platform/linux/LinuxDevice.h"
#include "support/ScratchDesktop.h"
#include "support/Test.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QProcess>

#include <csignal>

using namespace platform;

namespace {

// A real, unlocked keyring on the test's bus.
class Daemon
{
public:
    Daemon()
    {
        // The daemon reads the password from its standard input up to the end, so the channel has
        // to be closed after writing.
        m_process.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        m_process.write("test");
        m_process.closeWriteChannel();
        // A started process is not yet a reachable service, and a store opened before the name is
        // on the bus would find no keyring. A failed QVERIFY here leaves just the constructor; the
        // test itself goes on with the failure recorded.
        QVERIFY(test::waitUntil([] {
            return QDBusConnection::sessionBus()
                .interface()
                ->isServiceRegistered("org.freedesktop.secrets")
                .value();
        }));
    }

    ~Daemon() { stop(); }

    // SIGSTOP freezes the process without ending it: its name stays on the bus, but calls get no
    // answer until SIGCONT.
    void setAnswering(bool isAnswering)
    {
        kill(pid_t(m_process.processId()), isAnswering ? SIGCONT : SIGSTOP);
    }

    // May run twice, once from a test and again from the destructor; on a process that has ended,
    // both calls do nothing.
    void stop()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

// One run of the application, up to the point where it would start.
struct Run
{
    Run()
    {
        store.open([this] { ++readyCalls; });
        QVERIFY(test::waitUntil([this] { return readyCalls > 0; }));
    }

    [[nodiscard]] bool hasKeyring() const
    {
        return test::waitUntil([this] { return store.isPersistent(); });
    }

    // The spy starts listening here, so this has to follow the change directly, before the event
    // loop runs and the signal passes unseen. Waits up to 30 seconds.
    [[nodiscard]] bool settles() const { return QSignalSpy(&store, &LinuxKeyring::settled).wait(30000); }

    LinuxDevice device;
    // Declared after the device, so the instance is looked up once the device is in place.
    LinuxKeyring &store = static_cast<LinuxKeyring &>(IEncryptedStore::instance());
    int readyCalls = 0;
};

// Searches hidden files and subfolders too, for the secret both as it is and in Base64. A file
// that cannot be opened counts as empty.
bool anyFileHolds(const QString &folder, const QByteArray &secret)
{
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (content.contains(secret) || content.contains(secret.toBase64()))
            return true;
    }
    return false;
}

} // namespace

class LinuxKeyringTest : public QObject
{
    Q_OBJECT

private slots:
    void withoutAKeyringItemsLastForTheRun()
    {
        const ScratchDesktop desktop;
        {
            const Run run;
            run.store.setItem("password", "open sesame");
            QVERIFY(run.settles());

            QCOMPARE(run.store.item("password"), "open sesame");
            QVERIFY(!run.store.isPersistent());
        }
        // Checked after the run has ended, so that anything written on the way out is found as
        // well.
        QVERIFY(!anyFileHolds(desktop.path(""), "open sesame"));
        QCOMPARE(Run().store.item("password"), "");
    }

    void keepsTheItemsOfEachInstallation()
    {
        if (!test::isOnPrivateBus(this))
            return;
        ScratchDesktop desktop;
        Daemon daemon;
        {
            const Run run;
            QVERIFY(run.hasKeyring());
            run.store.setItem("password", "open sesame");
            run.store.setItem("token", "gone soon");
            QVERIFY(run.settles());
            // An empty value removes the item. Nothing waits for settled here, so flush() has to
            // bring the removal to the keyring before the run ends; the next run finds the token
            // gone.
            run.store.setItem("token", {});
            run.store.flush();
        }
        {
            const Run run;
            QVERIFY(run.hasKeyring());
            QCOMPARE(run.store.item("password"), "open sesame");
            QCOMPARE(run.store.item("token"), "");
            QVERIFY(!anyFileHolds(desktop.path(""), "open sesame"));
        }

        // Another data folder makes another installation: the same daemon still holds the first
        // one's password, yet this run must not see it.
        desktop.set("XDG_DATA_HOME", desktop.path("other"));
        const Run other;
        QVERIFY(other.hasKeyring());
        QCOMPARE(other.store.item("password"), "");

        // Losing the keyring in the middle of a run must not leave a change pending forever: it
        // settles, and the store reports that it no longer persists.
        daemon.stop();
        other.store.setItem("password", "not kept");
        QVERIFY(other.settles());
        QVERIFY(!other.store.isPersistent());
    }

    void aLateAnswerNeitherOverridesNorLoses()
    {
        if (!test::isOnPrivateBus(this))
            return;
        const ScratchDesktop desktop;
        Daemon daemon;
        {
            const Run run;
            for (const char *name : {"kept", "changed", "removed"})
                run.store.setItem(name, "old");
            QVERIFY(run.settles());
        }
        const auto itemsOf = [](const Run &run) {
            return QByteArrayList{run.store.item("kept"), run.store.item("changed"),
                                  run.store.item("removed")};
        };
        // "kept" comes from the keyring, "changed" holds the value set before the keyring
        // answered, and "removed" stays gone although the keyring still had "old".
        const QByteArrayList merged{"old", "new", ""};
        {
            // Frozen before the store opens, so the run becomes ready without the keyring and both
            // changes are made before the stored items are known.
            daemon.setAnswering(false);
            const Run run;
            QVERIFY(!run.store.isPersistent());
            run.store.setItem("changed", "new");
            run.store.setItem("removed", {});

            daemon.setAnswering(true);
            QVERIFY(run.settles());
            QCOMPARE(itemsOf(run), merged);
            // The late answer must not report readiness a second time.
            QCOMPARE(run.readyCalls, 1);
        }
        // A fresh run reads the same result, which shows that the merge was written back and not
        // just held in memory.
        const Run run;
        QVERIFY(run.hasKeyring());
        QCOMPARE(itemsOf(run), merged);
    }
};

KAMRO_TEST(LinuxKeyringTest)
#include "LinuxKeyringTest.moc"
