/*
 * Checks the form of a log line and the limit on how many lines are kept, under a fixed clock.
 */
#include "controller/utils/logger/Log.h"

#include "support/FakeDevice.h"

class LogTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheLastLinesWithTheirTimes()
    {
        const FakeDevice device;
        fake<FakeClock>().setNow(QDateTime({2024, 3, 5}, {9, 4, 7, 5}));

        Log::debug("at %1", 1.5, true, QJsonValue());
        // The values are appended, not substituted, so %1 stays; the milliseconds aren't padded,
        // so 5 ms reads .5.
        QCOMPARE(Log::instance().logText(), "[DEBUG 09:04:07.5]: at %1 1.5 true null \n");

        for (int line = 1; line <= Log::logLength; ++line)
            LogUtil::logToFile(QString::number(line));
        QCOMPARE(Log::instance().logs().size(), 100);
        // The debug line was the oldest of 101 and has dropped out.
        QVERIFY(Log::instance().logs().first().endsWith("]: 1 "));
    }
};

KAMRO_TEST(LogTest)
#include "LogTest.moc"
