#include "Bench.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>

#include <cstdio>
#include <map>

namespace {

bool hasMissedBound = false;

std::map<QString, std::function<void()>> &benches()
{
    static std::map<QString, std::function<void()>> benches;
    return benches;
}

} // namespace

bool bench::registerBench(const char *name, std::function<void()> run)
{
    return benches().emplace(name, std::move(run)).second;
}

double bench::milliseconds(const std::function<void()> &work, const std::function<void()> &prepare)
{
    constexpr int rounds = 7;
    qint64 best = std::numeric_limits<qint64>::max();
    for (int round = 0; round < rounds; ++round) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed());
    }
    return double(best) / 1e6;
}

double bench::memoryMib(const QByteArray &field, qint64 processId)
{
    QFile status(QString("/proc/%1/status").arg(processId ? processId : QCoreApplication::applicationPid()));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.simplified().split(' ').value(1).toDouble() / 1024;
    }
    qFatal("%s has no line %s", qPrintable(status.fileName()), field.constData());
}

void bench::report(const QString &what, double value, double bound, const QString &unit)
{
    const bool isWithin = value <= bound;
    hasMissedBound |= !isWithin;
    std::printf("%-76s %8.2f %-6s at most %-6g %s\n", qPrintable(what), value, qPrintable(unit), bound,
                isWithin ? "" : "MISSED");
    std::fflush(stdout);
}

// Usage: kamro-bench [NAME]...
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);

    QStringList names = QCoreApplication::arguments().mid(1);
    if (names.size() == 1) {
        if (!benches().contains(names.first()))
            qFatal("There is no benchmark %s", qPrintable(names.first()));
        benches()[names.first()]();
        return hasMissedBound;
    }

    // Each runs in a process of its own, so that none finds the memory as another left it.
    if (names.isEmpty()) {
        for (const auto &bench : benches())
            names << bench.first;
    }
    for (const QString &name : names)
        hasMissedBound |= QProcess::execute(QCoreApplication::applicationFilePath(), {name}) != 0;
    return hasMissedBound;
}
