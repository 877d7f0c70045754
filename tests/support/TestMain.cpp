#include "support/ScratchDesktop.h"
#include "support/Test.h"

#include <QGuiApplication>
#include <QProcessEnvironment>

#include <map>

namespace {

std::map<QString, test::Factory> &testClasses()
{
    static std::map<QString, test::Factory> classes;
    return classes;
}

} // namespace

bool test::registerClass(const char *name, Factory factory)
{
    return testClasses().emplace(name, std::move(factory)).second;
}

// Usage: PROGRAM [CLASS] [QT TEST ARGUMENT]...
int main(int argc, char *argv[])
{
    // Whoever runs the tests may have pointed the client at a real service.
    for (const QString &variable : QProcessEnvironment::systemEnvironment().keys()) {
        if (variable.startsWith("KAMRO_") && variable != "KAMRO_SCREENSHOTS"
            && variable != "KAMRO_TEST_DEVICE")
            qunsetenv(qPrintable(variable));
    }
    test::leaveUsersBus();
    // Tests type on a keyboard of their own, unless they run on the real input method that they started.
    if (!test::hasOwnInputMethod())
        qunsetenv("QT_IM_MODULE");
    if (!test::hasOwnDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);

    QStringList arguments = QCoreApplication::arguments();
    const QString chosen = arguments.value(1).endsWith("Test") ? arguments.takeAt(1) : QString();
    if (!chosen.isEmpty() && !testClasses().contains(chosen))
        qFatal("There is no test class %s", qPrintable(chosen));

    int failures = 0;
    for (const auto &[name, factory] : testClasses()) {
        if (chosen.isEmpty() || name == chosen)
            failures += QTest::qExec(factory().get(), arguments);
    }
    return failures > 0;
}
