#pragma once

#include <QString>

#include <functional>

namespace bench {

bool registerBench(const char *name, std::function<void()> run);

// The milliseconds that `work` takes at best, over a few rounds. `prepare` runs before each, and is not
// counted.
double milliseconds(const std::function<void()> &work, const std::function<void()> &prepare = {});
// A piece of work to be timed, and what must come before each time that it runs, uncounted.
struct Timed
{
    std::function<void()> work;
    std::function<void()> prepare = {};
};
// How much longer `measured` takes than `reference`: the ratio of their median times over many turns, taken
// in alternation so that a change in the machine's load weighs on both alike. The first turn of each only
// warms up.
double medianRatio(const Timed &measured, const Timed &reference, int turns = 15);
// A line of /proc/PID/status, such as "VmRSS" or "VmHWM", in MiB. Without a process id, of this process.
double memoryMib(const QByteArray &field = "VmRSS", qint64 processId = 0);

// Prints a measured value beside the most that it may be.
void report(const QString &what, double value, double bound, const QString &unit = "x");

} // namespace bench

// Follows a function that measures and reports.
#define KAMRO_BENCH(function) \
    static const bool function##IsRegistered = bench::registerBench(#function, function);
