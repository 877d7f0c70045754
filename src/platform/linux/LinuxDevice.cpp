/*
 * Sets up the application on Linux: it binds each platform interface to its Linux class, reads the
 * command line, and passes the link to an instance that already runs or goes on to launch.
 * parseArguments() has to run before handOverToRunningInstance(), which sends the link stored
 * there.
 */
#include "platform/linux/LinuxDevice.h"

#include "platform/linux/LinuxAddressBook.h"
#include "platform/linux/LinuxAnalytics.h"
#include "platform/linux/LinuxClock.h"
#include "platform/linux/LinuxExtensions.h"
#include "platform/linux/LinuxFileSystem.h"
#include "platform/linux/LinuxKeyring.h"
#include "platform/linux/LinuxLocalStore.h"
#include "platform/linux/LinuxMediaPicker.h"
#include "platform/linux/LinuxNetworkInfo.h"
#include "platform/linux/LinuxPush.h"
#include "platform/linux/LinuxRuntime.h"
#include "platform/linux/SingleInstance.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

namespace platform {

namespace {

constexpr int EXIT_USAGE = 2;
constexpr char USAGE[] = R"(Usage: kamro [LINK] [--param NAME=VALUE]...

  LINK                 a kamro:// link to open
  --param NAME=VALUE   sets a launch parameter
  --version            prints the version
  --help               prints this text
)";

int refuse(const QString &reason)
{
    QTextStream(stderr) << "kamro: " << reason << '\n' << USAGE;
    return EXIT_USAGE;
}

int print(const QString &text)
{
    QTextStream(stdout) << text;
    return EXIT_SUCCESS;
}

} // namespace

LinuxDevice::LinuxDevice()
{
    provide<IAddressBook, LinuxAddressBook>();
    provide<IClock, LinuxClock>();
    provide<IEncryptedStore, LinuxKeyring>();
    provide<IExtensions, LinuxExtensions>();
    provide<IFileSystem, LinuxFileSystem>();
    provide<IGoogleAnalytics, LinuxGoogleAnalytics>();
    provide<ILocalStore, LinuxLocalStore>();
    provide<IMediaPicker, LinuxMediaPicker>();
    provide<IMixpanel, LinuxMixpanel>();
    provide<INetworkInfo, LinuxNetworkInfo>();
    provide<IPushNotifications, LinuxPush>();
    provide<IRuntime, LinuxRuntime>();

    IClock::instance(); // counts from now, and goes last
    // The same name goes with each notification as its desktop entry, so the desktop can match
    // windows and notifications to one application.
    QGuiApplication::setDesktopFileName(Installation::NAME);
}

// Gives an exit code when the process should end, after help, the version or a usage error, and
// nothing when the start should go on.
std::optional<int> LinuxDevice::parseArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption("param", {}, "NAME=VALUE"));
    parser.addOption(QCommandLineOption("version"));
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    // parse() only reports an error, where process() would print it and end the process itself.
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    // Help and version are answered before the links are counted, so "kamro --help a b" prints the
    // help and is no error.
    if (parser.isSet("help"))
        return print(USAGE);
    if (parser.isSet("version"))
        return print("Kamro " + QCoreApplication::applicationVersion() + '\n');
    if (parser.positionalArguments().size() > 1)
        return refuse("Only one link can be opened.");

    QVariantMap parameters;
    for (const QString &parameter : parser.values("param")) {
        const qsizetype equals = parameter.indexOf('=');
        // Refuses both "abc", where there is no sign (-1), and "=x", where the name is empty (0).
        // Only the first sign splits: "a=b=c" sets a to "b=c", and "a=" sets it to an empty text.
        if (equals < 1)
            return refuse("A parameter must have the form NAME=VALUE.");
        // A name given twice keeps its last value.
        parameters.insert(parameter.first(equals), parameter.sliced(equals + 1));
    }

    // Without a link this is an empty string, which is passed on to invoke() and handOver() all
    // the same.
    m_link = parser.positionalArguments().value(0);
    LinuxRuntime::instance().setLaunchParameters(parameters);
    LinuxRuntime::instance().invoke(m_link);
    return std::nullopt;
}

bool LinuxDevice::handOverToRunningInstance()
{
    LinuxRuntime &runtime = LinuxRuntime::instance();
    SingleInstance &instance = get<SingleInstance>();
    // Connected before handOver() is called, so that no later start goes unheard. With the runtime
    // as context, the connection ends when the runtime goes, and the captured reference is not
    // used after that.
    QObject::connect(&instance, &SingleInstance::startedAgain, &runtime, [&runtime](const QString &link) {
        runtime.invoke(link);
        runtime.bringToFront();
    });
    return instance.handOver(m_link);
}

void LinuxDevice::attach(QWindow *window)
{
    LinuxRuntime::instance().attach(window);
}

void LinuxDevice::launch()
{
    LinuxRuntime::instance().launch();
}

} // namespace platform
