#include "support/ScratchDesktop.h"

#include <QProcess>
#include <QTest>

namespace {

constexpr char PRIVATE_BUS_MARK[] = "TEST_BUS_IS_PRIVATE";

// A bus that starts no service by itself.
constexpr char BUS_CONFIGURATION[] = R"(<busconfig>
    <type>session</type>
    <listen>unix:tmpdir=/tmp</listen>
    <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>)";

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
        if (value.isNull())
            qunsetenv(variable);
        else
            qputenv(variable, value);
    }
}

void ScratchDesktop::set(const QByteArray &variable, const QString &value)
{
    if (!m_replaced.contains(variable))
        m_replaced.insert(variable, qgetenv(variable));
    qputenv(variable, value.toLocal8Bit());
}

void ScratchDesktop::write(const QString &name, const QByteArray &content) const
{
    QFileInfo(path(name)).dir().mkpath(".");
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void test::leaveUsersBus()
{
    if (!qEnvironmentVariableIsSet(PRIVATE_BUS_MARK))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
}

bool test::isOnPrivateBus(const QObject *testObject)
{
    if (qEnvironmentVariableIsSet(PRIVATE_BUS_MARK))
        return true;

    ScratchDesktop desktop;
    desktop.set(PRIVATE_BUS_MARK, "1");
    desktop.write("bus.conf", BUS_CONFIGURATION);
    QString function = QTest::currentTestFunction();
    if (const char *row = QTest::currentDataTag())
        function += QString(':') + row;

    if (QProcess::execute("dbus-run-session", {"--config-file", desktop.path("bus.conf"), "--",
                                               QCoreApplication::applicationFilePath(),
                                               testObject->metaObject()->className(), function})
        != 0)
        QTest::qFail("Failed on its private bus: see above", __FILE__, __LINE__);
    return false;
}
