/*
 * Finds built files relative to the test program's own folder and polls conditions for up to 30
 * seconds.
 */
#include "support/Test.h"

QString test::builtFile(const QString &name)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../bin/" + name);
}

bool test::waitUntil(const std::function<bool()> &condition)
{
    constexpr int patienceMs = 30000;
    return QTest::qWaitFor(condition, patienceMs);
}
