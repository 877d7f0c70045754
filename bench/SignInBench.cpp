/*
 * Starts the client signed out and reads /proc/PID/maps to see that the web engine's libraries are
 * not loaded while the sign-in screen waits.
 */
#include "Bench.h"
#include "support/Test.h"
#include "support/app/ClientProcess.h"

namespace {

// What the process has mapped of the libraries whose names hold that text.
double mappedMib(qint64 processId, const QByteArray &library)
{
    QFile maps(QString("/proc/%1/maps").arg(processId));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("%s cannot be read", qPrintable(maps.fileName()));
    qint64 bytes = 0;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (!line.contains(library))
            continue;
        // A line begins with its address range in hexadecimal: 7f0000000000-7f0000200000 adds
        // 0x200000 bytes, 2 MiB. This is address space, whether or not its pages are in memory.
        const QList<QByteArray> range = line.left(line.indexOf(' ')).split('-');
        bytes += range.value(1).toLongLong(nullptr, 16) - range.value(0).toLongLong(nullptr, 16);
    }
    return double(bytes) / 1048576;
}

// The sign-in screen, where the providers' buttons wait to be pressed.
void webViewUntilUsed()
{
    constexpr int settlingMs = 4000;
    demo::DemoService service;
    ClientProcess client(service);
    client.storeSignOut(demo::people::maya);
    client.launch();
    QTest::qWait(settlingMs);
    // A client that died or never got as far as its window would map no web engine either, so Qt
    // Quick must be there for the 0 to mean something.
    if (client.state() != QProcess::Running || mappedMib(client.processId(), "libQt6Quick.so") == 0)
        qFatal("The client has not opened its window");

    bench::report("The web engine, mapped by the sign-in screen before a provider is chosen",
                  mappedMib(client.processId(), "libQt6WebEngine"), 0, "MiB");
}

} // namespace

KAMRO_BENCH(webViewUntilUsed)
