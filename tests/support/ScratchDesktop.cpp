/*
 * Gives tests of the real desktop code a scratch environment and, where that is not enough, a
 * process of their own. ScratchDesktop swaps environment variables and restores them when it goes.
 * The isOn functions start the test program again for the current function, with a mark in its
 * environment: the child finds the mark and gets true, while the parent waits, reports a failure
 * and gets false. The marks are inherited, so these steps can be nested.
 */
#include "support/ScratchDesktop.h"

#include <QProcess>
#include <QTest>

namespace {

// Only the presence of a mark counts, not its value. It is what keeps a restarted process from
// starting yet another for the same purpose.
constexpr char PRIVATE_BUS_MARK[] = "TEST_BUS_IS_PRIVATE";
constexpr char DISPLAY_MARK[] = "TEST_HAS_DISPLAY";
constexpr char INPUT_METHOD_MARK[] = "TEST_HAS_INPUT_METHOD";

// A bus that starts no service by itself.
constexpr char BUS_CONFIGURATION[] = R"(<busconfig>
    <type>session</type>
    <listen>unix:tmpdir=/tmp</listen>
    <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>)";

// The function that runs, with its row, as a test program takes it on its command line.
QString currentFunction()
{
    QString function = QTest::currentTestFunction();
    // For the row "short" of a function "types" this gives "types:short". Without the row, each
    // row of the first process would run all of them again.
    if (const char *row = QTest::currentDataTag())
        function += QString(':') + row;
    return function;
}

// Runs the test function once more, in a process of its own, and fails it with `failure` if it fails there.
void runAgain(const QObject *testObject, const QProcessEnvironment &environment, const char *failure)
{
    QProcess test;
    test.setProcessEnvironment(environment);
    // The child writes straight to this process's output, so its details stand above the failure
    // reported here.
    test.setProcessChannelMode(QProcess::ForwardedChannels);
    test.start(QCoreApplication::applicationFilePath(),
               {testObject->metaObject()->className(), currentFunction()});
    // -1 waits without a time limit. A crash is checked apart from the exit code, which means
    // nothing after one.
    if (!test.waitForFinished(-1) || test.exitStatus() != QProcess::NormalExit || test.exitCode() != 0)
        QTest::qFail(failure, __FILE__, __LINE__);
}

// Whether `command` succeeds and prints `answer`, when it is given.
bool answers(const QString &command, const QStringList &arguments, const QByteArray &answer = {})
{
    QProcess process;
    process.start(command, arguments);
    // The default `answer` is null and leaves the output unchecked; an empty string that is not
    // null would demand empty output.
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0
           && (answer.isNull() || process.readAllStandardOutput().trimmed() == answer);
}

} // namespace

ScratchDesktop::ScratchDesktop()
{
    set("HOME", m_home.path());
    set("XDG_RUNTIME_DIR", m_home.path());
    set("XDG_DATA_HOME", path("data"));
    set("XDG_CONFIG_HOME", path("config"));
    set("XDG_CACHE_HOME", path("cache"));
    set("XDG_CURRENT_DESKTOP", "GNOME"); // decides which kind of keyring is asked
}

ScratchDesktop::~ScratchDesktop()
{
    for (const auto &[variable, value] : m_replaced.asKeyValueRange()) {
        // Null stands for a variable that was not set at all, which differs from one set to
        // nothing, so it is removed again and not left empty.
        if (value.isNull())
            qunsetenv(variable);
        else
            qputenv(variable, value);
    }
}

void ScratchDesktop::set(const QByteArray &variable, const QString &value)
{
    // Only the first change saves the old value. If HOME is set twice, the destructor must bring
    // back the one from before this object, not the first replacement.
    if (!m_replaced.contains(variable))
        m_replaced.insert(variable, qgetenv(variable));
    qputenv(variable, value.toLocal8Bit());
}

void ScratchDesktop::write(const QString &name, const QByteArray &content) const
{
    // A name may include folders, which have to exist before the file can be opened.
    QFileInfo(path(name)).dir().mkpath(".");
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void test::leaveUsersBus()
{
    // A process started on a private bus keeps the address it was given, since that is the bus its
    // test needs.
    if (!qEnvironmentVariableIsSet(PRIVATE_BUS_MARK))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
}

bool test::isOnPrivateBus(const QObject *testObject)
{
    if (qEnvironmentVariableIsSet(PRIVATE_BUS_MARK))
        return true;

    // Changes this process's own environment, which the child inherits. It has to live until the
    // child has ended; its destructor then removes the mark, so the next test function gets a new
    // bus and home.
    ScratchDesktop desktop;
    desktop.set(PRIVATE_BUS_MARK, "1");
    desktop.write("bus.conf", BUS_CONFIGURATION);
    // dbus-run-session runs what follows "--" and passes on its exit code. execute() gives a
    // negative number if the tool cannot be started or crashes, so that fails the test as well.
    if (QProcess::execute("dbus-run-session", {"--config-file", desktop.path("bus.conf"), "--",
                                               QCoreApplication::applicationFilePath(),
                                               testObject->metaObject()->className(), currentFunction()})
        != 0)
        QTest::qFail("Failed on its private bus: see above", __FILE__, __LINE__);
    return false;
}

bool test::hasOwnDisplay()
{
    return qEnvironmentVariableIsSet(DISPLAY_MARK);
}

bool test::isOnDisplay(const QObject *testObject)
{
    if (hasOwnDisplay())
        return true;

    QProcess server;
    server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "360x640x24", "-nolisten", "tcp"});
    // Xvfb picks a free display and writes its number to descriptor 1 when it is ready for
    // clients, so the first output also serves as the start signal.
    if (!server.waitForReadyRead(10000)) {
        QTest::qFail("Xvfb did not start", __FILE__, __LINE__);
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A line "99" with its line break becomes ":99". These changes go into a copy that only the
    // child receives.
    environment.insert("DISPLAY", ':' + server.readLine().trimmed());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // The software scene graph draws; Mesa's OpenGL would only leak.
    environment.insert("QT_XCB_GL_INTEGRATION", "none");
    environment.insert(DISPLAY_MARK, "1");
    runAgain(testObject, environment, "Failed on its own display: see above");
    // runAgain() returns only after the child has ended, so the display is no longer in use here.
    server.terminate();
    server.waitForFinished();
    return false;
}

bool test::hasOwnInputMethod()
{
    return qEnvironmentVariableIsSet(INPUT_METHOD_MARK);
}

bool test::isOnHangulKeyboard(const QObject *testObject)
{
    if (hasOwnInputMethod())
        return true;
    // Started without marks, this takes four processes: the first makes the display, the second
    // the bus, and the third finds both and goes on to start the daemon below. The fourth has the
    // input method mark, returns true above and does the typing.
    if (!isOnDisplay(testObject) || !isOnPrivateBus(testObject))
        return false;

    // On the bus and in the home folder that isOnPrivateBus() made.
    QProcess daemon;
    daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    daemon.start("ibus-daemon", {"--panel", "disable", "--emoji-extension", "disable", "-r"});
    const bool isReady = QTest::qWaitFor(
        [] {
            // The first command selects the engine and the second reads back which one is active.
            // Both are repeated, because they can fail while the daemon is still starting.
            return answers("ibus", {"engine", "hangul"}) && answers("ibus", {"engine"}, "hangul");
        },
        30000);
    if (isReady) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Qt chooses its input method when the application starts, so this takes effect in a new
        // process and not in the present one.
        environment.insert("QT_IM_MODULE", "ibus");
        environment.insert(INPUT_METHOD_MARK, "1");
        runAgain(testObject, environment, "Failed with the Hangul engine: see above");
    } else {
        QTest::qFail("The Hangul engine of IBus did not start", __FILE__, __LINE__);
    }
    // Reached whether or not the engine started, so the daemon is stopped in both cases.
    daemon.terminate();
    daemon.waitForFinished();
    return false;
}
