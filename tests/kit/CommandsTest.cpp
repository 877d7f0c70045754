/*
 * Checks how commands run, end and hand results to the events that follow them. A test command
 * records its number and data as it starts, then parks a handler in a shared script instead of
 * ending; the test calls that handler later to make it complete, fault or throw. The record of
 * what started, in order, is then compared as one line of text.
 */
#include "kit/corecommands/ParallelCommand.h"
#include "kit/corecommands/SequenceCommand.h"
#include "platform/UncaughtErrors.h"
#include "support/FakeDevice.h"

#include <QSignalSpy>

using namespace kit;

namespace {

struct Script : platform::Service<Script>
{
    QStringList seen;
    // What each waiting command is kept alive by, as it would be by a reply.
    QList<std::function<void(const QString &how)>> replies;
};

template<int number, bool singleton = false>
class Step : public Command
{
public:
    bool isSingleton() const override { return singleton; }

protected:
    void execute() override
    {
        // Step<2> started with "value" leaves "2:value", and with null data "2:null".
        Script::instance().seen << QString("%1:%2").arg(number).arg(
            data().isNull() ? "null" : data().template value<QString>());
        Script::instance().replies << handler([this](const QString &how) {
            if (how == "throw")
                throw std::runtime_error("broken");
            // Result() carries no value, so the follow-up keeps its own data, while Data() is a
            // null value that replaces it.
            if (how == "fault")
                onFault(QString("why"));
            else
                onComplete(how == "nothing" ? Result() : how == "null" ? Data() : Data(how));
        });
    }
};

// Takes the handler out before calling it, so index 0 is then the oldest one still waiting: if
// step 1's answer starts step 2, step 2's handler is next at 0.
void reply(const QString &how, int index = 0)
{
    Script::instance().replies.takeAt(index)(how);
}

QString seen()
{
    return Script::instance().seen.join(' ');
}

} // namespace

class CommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void followUpGetsTheResult_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("seen");

        QTest::newRow("a value replaces its data") << "value"
                                                   << "1:in 2:value";
        QTest::newRow("so does null") << "null"
                                      << "1:in 2:null";
        QTest::newRow("no value leaves it") << "nothing"
                                            << "1:in 2:own";
        QTest::newRow("a fault") << "fault"
                                 << "1:in 3:why";
        QTest::newRow("an exception faults") << "throw"
                                             << "1:in 3:null";
    }

    void followUpGetsTheResult()
    {
        QFETCH(QString, how);
        const FakeDevice device;
        const QSignalSpy errors(&platform::UncaughtErrors::instance(), &platform::UncaughtErrors::caught);

        Commands::run<Step<1>>(QString("in"), commandEvent<Step<2>>(QString("own")), commandEvent<Step<3>>());
        reply(how);

        QTEST(seen(), "seen");
        QCOMPARE(errors.size(), how == "throw");
    }

    void aRunningSingletonIgnoresOtherEventsButCanFollowItself()
    {
        const FakeDevice device;
        using Single = Step<1, true>;
        const EventPtr ignored = commandEvent<Single>(QString("ignored"));

        Commands::run<Single>(QString("first"), commandEvent<Single>());
        // The first command is still waiting here, so this event starts nothing; the follow-up of
        // the same class does run, as the first has ended by then.
        Commands::run(ignored);
        reply("again");

        QCOMPARE(seen(), "1:first 1:again");
        QCOMPARE(ignored->state, EventState::NONE);
    }

    void aCommandEndsOnlyOnce()
    {
        const FakeDevice device;
        Commands::run<Step<1>>({}, commandEvent<Step<2>>(), commandEvent<Step<3>>());
        const auto answer = Script::instance().replies.takeFirst();

        answer("value");
        answer("fault");

        QCOMPARE(seen(), "1:null 2:value");
    }

    void aSequenceHandsResultsOnAndStopsAtAFault()
    {
        const FakeDevice device;
        const EventPtr sequence = sequenceEvent<Step<1>, Step<2>>(
            QString("in"), commandEvent<Step<8>>(QString("own")), commandEvent<Step<9>>());

        Commands::run(sequence);
        reply("one");
        reply("nothing");
        // Step 2 gives no value, and the sequence then hands on null, not the earlier "one", in
        // place of "own".
        QCOMPARE(seen(), "1:in 2:one 8:null");

        Script::instance().seen.clear();
        Commands::run(sequence);
        // Step 8 from the first run was never answered and still waits at index 0, so step 1 of
        // this run is at 1.
        reply("fault", 1);
        QCOMPARE(seen(), "1:in 9:why");
    }

    void aParallelEventWaitsForAllAndFaultsIfAnyDid()
    {
        const FakeDevice device;
        for (const QString first : {"nothing", "fault"}) {
            // Drops the follow-up's handler left from the round before, which would otherwise be
            // answered as the first child.
            Script::instance().replies.clear();
            const std::vector children{commandEvent<Step<1>>(), commandEvent<Step<2>>()};
            const auto parallel = std::make_shared<ParallelCommandEvent>(children, commandEvent<Step<8>>(),
                                                                         commandEvent<Step<9>>());

            Commands::run(parallel);
            reply(first);
            QCOMPARE(parallel->state, EventState::RUNNING);
            reply("nothing");

            const EventPtr followUp = first == "fault" ? parallel->faultEvent : parallel->completeEvent;
            QCOMPARE(followUp->state, EventState::RUNNING);
            // The data points back weakly: the parallel event owns its follow-ups, and a strong
            // pointer here would keep both alive for good.
            QCOMPARE(followUp->data().value<std::weak_ptr<ParallelCommandEvent>>().lock(), parallel);
            QVERIFY(!children[0]->completeEvent && !children[1]->faultEvent);
        }
    }

    void nothingOutlivesTheRepliesThatItWaitsFor()
    {
        const FakeDevice device;
        auto parallel =
            std::make_shared<ParallelCommandEvent>(std::vector{sequenceEvent<Step<1>, Step<2>>()});
        const std::weak_ptr watched = parallel;

        // Gives up the test's own pointer, so that only the running commands and their handlers
        // keep the event alive; dropping the handlers must then free it without a reply.
        Commands::run(std::exchange(parallel, nullptr));
        reply("one");
        QVERIFY(!watched.expired());
        Script::instance().replies.clear();

        QVERIFY(watched.expired());
    }
};

KAMRO_TEST(CommandsTest)
#include "CommandsTest.moc"
