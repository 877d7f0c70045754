/*
 * Keeps a register of named measurements, runs each in a child process and turns missed bounds
 * into the exit code. Started without KAMRO_BENCH_ALONE, the program is the parent: it starts
 * itself again for one name after another with that variable set, passes on the child's output and
 * gathers the lines that end in MISSED. A child runs the one function of that name and exits with
 * 1 if report() met a value above its bound. The text that report() prints is thus read by
 * runAlone() too, and the two must change together.
 */
#include "Bench.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <map>

namespace {

constexpr char MISSED[] = "MISSED";
// Set for a bench that runs by itself, in the process that the others started for it.
constexpr char ALONE[] = "KAMRO_BENCH_ALONE";

bool hasMissedBound = false;

// Built at the first call, so that registrations from the static initialisers of other source
// files find it ready in whatever order those run.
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
        // Interruptions only add time, so the shortest round is nearest to the cost of the work
        // itself.
        best = std::min(best, timer.nsecsElapsed());
    }
    return double(best) / 1e6;
}

double bench::medianRatio(const Timed &measured, const Timed &reference, int turns)
{
    const auto nanoseconds = [](const Timed &timed) {
        if (timed.prepare)
            timed.prepare();
        QElapsedTimer timer;
        timer.start();
        timed.work();
        return double(timer.nsecsElapsed());
    };
    const auto median = [](std::vector<double> &times) {
        // For 15 turns this is index 7, the eighth smallest; an even number gives the upper of the
        // middle two. There must be at least one turn.
        const auto middle = times.begin() + std::ssize(times) / 2;
        std::ranges::nth_element(times, middle);
        return *middle;
    };

    nanoseconds(measured);
    nanoseconds(reference);
    std::vector<double> measuredTimes, referenceTimes;
    for (int turn = 0; turn < turns; ++turn) {
        measuredTimes.push_back(nanoseconds(measured));
        referenceTimes.push_back(nanoseconds(reference));
    }
    return median(measuredTimes) / median(referenceTimes);
}

double bench::memoryMib(const QByteArray &field, qint64 processId)
{
    QFile status(QString("/proc/%1/status").arg(processId ? processId : QCoreApplication::applicationPid()));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The colon keeps a name from matching a longer one that begins with it. From "VmRSS:
        // 20480 kB" the second word, 20480, gives 20 MiB.
        if (line.startsWith(field + ':'))
            return line.simplified().split(' ').value(1).toDouble() / 1024;
    }
    qFatal("%s has no line %s", qPrintable(status.fileName()), field.constData());
}

void bench::report(const QString &what, double value, double bound, const QString &unit)
{
    // A value equal to its bound passes, so a bound of 0 allows exactly none. NaN compares false
    // and counts as missed.
    const bool isWithin = value <= bound;
    hasMissedBound |= !isWithin;
    std::printf("%-76s %8.2f %-6s at most %-6g %s\n", qPrintable(what), value, qPrintable(unit), bound,
                isWithin ? "" : MISSED);
    std::fflush(stdout);
}

// Runs one bench in a process of its own, so that none finds the memory as another left it, and passes on
// what it prints. Gives the lines of the bounds that it missed, or why it gave no measure at all.
QStringList runAlone(const QString &name)
{
    QProcess bench;
    bench.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bench.start(QCoreApplication::applicationFilePath(), {name});
    QStringList missed;
    // Output arrives in pieces, so the start of an unfinished line waits here for its end; a
    // MISSED cut in two would not be recognised.
    QByteArray pending;
    const auto passOn = [&] {
        pending += bench.readAllStandardOutput();
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            std::printf("%s\n", line.constData());
            std::fflush(stdout);
            if (line.endsWith(MISSED))
                missed << QString::fromUtf8(line.chopped(std::strlen(MISSED)).trimmed());
        }
    };
    while (!bench.waitForFinished(100))
        passOn();
    passOn();
    // A missed bound also gives a non-zero exit code, so that counts as a failure only if no
    // missed line explains it. A crash, as from qFatal, counts in any case.
    if (bench.exitStatus() != QProcess::NormalExit || (bench.exitCode() != 0 && missed.isEmpty()))
        missed << name + ": failed before it had measured everything";
    return missed;
}

// Usage: kamro-bench [NAME]...
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QGuiApplication application(argc, argv);

    QStringList names = QCoreApplication::arguments().mid(1);
    if (names.size() == 1 && qEnvironmentVariableIsSet(ALONE)) {
        if (!benches().contains(names.first()))
            qFatal("There is no benchmark %s", qPrintable(names.first()));
        benches()[names.first()]();
        return hasMissedBound;
    }

    if (names.isEmpty()) {
        for (const auto &bench : benches())
            names << bench.first;
    }
    qputenv(ALONE, "1");
    QStringList missed;
    for (const QString &name : names)
        missed << runAlone(name);

    if (missed.isEmpty()) {
        std::printf("\nEvery measure is within its bound.\n");
        return EXIT_SUCCESS;
    }
    std::printf("\n%lld missed:\n", qlonglong(missed.size()));
    for (const QString &line : missed)
        std::printf("  %s\n", qPrintable(line));
    return EXIT_FAILURE;
}
