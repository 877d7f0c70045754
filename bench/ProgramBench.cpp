/*
 * Runs the client and a bare window as processes of their own against a demo service, and compares
 * their first frames and their memory, so that what the two have in common weighs on both sides.
 * Frames are told by the lines that Qt's render loop logs, which Program counts in the output.
 */
#include "Bench.h"
#include "support/Test.h"
#include "support/app/ClientProcess.h"

namespace {

// The client or the bare window, made to say when it draws a frame.
class Program : public ClientProcess
{
public:
    Program(demo::DemoService &service, const QString &name)
        : ClientProcess(service)
    {
        setProgram(test::builtFile(name));
        set("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
        set("QT_FORCE_STDERR_LOGGING", "1");
        storeSignIn(demo::people::maya);
    }

    // Reading takes the output away, so each call counts only what has come since the last.
    int framesSinceLastAsked() { return int(readAll().count("Frame rendered")); }

    void waitForFrame()
    {
        while (framesSinceLastAsked() == 0) {
            // Gives false after 30 seconds without output or once the process has ended, so a
            // hanging program and a crashed one both stop the bench here.
            if (!waitForReadyRead())
                qFatal("%s draws no frame", qPrintable(program()));
        }
    }
};

double firstFrameMs(demo::DemoService &service, const QString &name)
{
    Program program(service, name);
    const auto start = [&] {
        program.launch();
        program.waitForFrame();
    };
    // The first round finds nothing running. Later ones end the previous run and drop its output,
    // so that only a frame of the new run stops the clock.
    return bench::milliseconds(start, [&] {
        if (program.state() == QProcess::NotRunning)
            return;
        program.kill();
        program.waitForFinished();
        program.readAll();
    });
}

void firstFrame()
{
    demo::DemoService service;
    bench::report("The first frame, against a bare window's",
                  firstFrameMs(service, "kamro") / firstFrameMs(service, "kamro-bare-window"), 2);
}

void atRestOnAWall()
{
    constexpr int settlingMs = 4000;
    demo::DemoService service;
    Program bare(service, "kamro-bare-window");
    Program client(service, "kamro");
    client.set("KAMRO_WALL_REFRESH_MS", "60000");
    bare.launch();
    client.launch({ClientProcess::linkTo(service.room(demo::rooms::garden))});

    QTest::qWait(settlingMs);
    // Asking for the frames here also discards those drawn while the wall opened, so that the
    // count reported below covers only the second wait.
    if (service.requests("GetCards").isEmpty() || client.framesSinceLastAsked() == 0)
        qFatal("The client has not opened the wall");
    QTest::qWait(settlingMs);

    bench::report("Frames drawn at rest", client.framesSinceLastAsked(), 0, "frames");
    // Both resident, read at one moment, and so after the same time since their start: Pss would share the
    // libraries out among whatever else happens to run.
    bench::report("Memory with a wall open, against a bare window's",
                  bench::memoryMib("VmRSS", client.processId()) / bench::memoryMib("VmRSS", bare.processId()),
                  1.4);
}

} // namespace

KAMRO_BENCH(firstFrame)
KAMRO_BENCH(atRestOnAWall)
