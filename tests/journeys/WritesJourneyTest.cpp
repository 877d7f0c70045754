#include "model/model/ApplicationModel.h"
#include "model/model/LocaleModel.h"
#include "support/FakeClock.h"
#include "support/app/ServiceFaults.h"
#include "support/view/Journey.h"

#include <QRegularExpression>

using namespace std::chrono_literals;

namespace {

// A post from the wall's compose bar, a comment from the thread's, or a new room from its editor, as the user
// writes it and as another member, behind the client's back, writes the same.
struct Write
{
    const char *operation;
    // Opens the screen where the user writes, and answers where the text is written.
    std::function<QString(Journey &, demo::DemoService &)> open;
    const char *send;
    // Another member writes that text where the user does.
    std::function<void(demo::DemoService &, const QString &)> byAnother;
    // Lets the screen load what it shows again, as a user sees it do.
    std::function<void(Journey &)> refresh;
    // Comes back to where the user writes, after that.
    std::function<void(Journey &)> writeAgain = [](Journey &) {};
    // Leaves the screen and comes back to it, with no time passing; none where the refresh does that.
    std::function<void(Journey &)> showAgain = {};
};

const Write POST{
    "New_AddFeedback",
    [](Journey &journey, demo::DemoService &) {
        journey.openGarden();
        return QString("commentText");
    },
    "sendComment",
    [](demo::DemoService &service, const QString &text) {
        service.call(demo::people::omar, "New_AddFeedback",
                     {{"CourseKey", service.room(demo::rooms::garden).key}, {"input", text}});
    },
    [](Journey &) { fake<FakeClock>().advance(16s); },
    [](Journey &) {},
    // Into a new note's editor, and back.
    [](Journey &journey) {
        journey.tap("addNoteInited");
        QVERIFY(journey.reaches("EditCardView"));
        journey.pressBack();
        QVERIFY(journey.reaches("CardsView"));
    },
};

const Write COMMENT{
    "New_AddComment",
    [](Journey &journey, demo::DemoService &) {
        journey.openGarden();
        journey.tap(QString("=") + demo::cards::text);
        [&] { QVERIFY(journey.reaches("CardDetailsView")); }();
        return QString("commentText");
    },
    "sendComment",
    [](demo::DemoService &service, const QString &text) {
        service.call(demo::people::omar, "New_AddComment",
                     service.card(demo::cards::text).variables({{"input", text}}));
    },
    [](Journey &) { fake<FakeClock>().advance(6s); },
    [](Journey &) {},
    [](Journey &journey) {
        journey.pressBack();
        QVERIFY(journey.reaches("CardsView"));
        journey.tap(QString("=") + demo::cards::text);
        QVERIFY(journey.reaches("CardDetailsView"));
    },
};

void openNewRoom(Journey &journey)
{
    journey.tap("forceShowGroupMenu");
    journey.tap("addRoom");
    QVERIFY(journey.reaches("EditRoomView"));
    journey.settle();
    journey.tap("selectedCategory");
    journey.tap("category");
}

const Write ROOM{
    "AddNewKamro",
    [](Journey &journey, demo::DemoService &) {
        journey.storeSignIn();
        journey.start();
        [&] { QVERIFY(journey.reaches("RoomsView")); }();
        openNewRoom(journey);
        return QString("kamroName");
    },
    "saveRoom",
    [](demo::DemoService &service, const QString &text) {
        service.call(demo::people::omar, "AddNewKamro", {{"fttle", text}, {"cat", 1}});
    },
    // The list that the room would join loads again as the user goes back to it.
    [](Journey &journey) {
        journey.pressBack();
        QVERIFY(journey.sees("=" + localeText("EditRoomView.backQuestion")));
        journey.tap("ok");
        QVERIFY(journey.reaches("RoomsView"));
    },
    openNewRoom,
};

// How the write before the one that matters ends.
enum class Outcome {
    NotMade, // the connection closes before the service has it
    Made,    // the service is frozen past the time-out, and then carries it out
};

enum class Then {
    AnotherSaysIt,  // another member writes the same, and the user sends again
    SaidAgainLater, // the client learns that it was made, and the user says the same again later
    TextAdded,      // the user adds to what came back, and sends
    SentAgain,      // the user sends what came back
    RetriedOffline, // the user sends what came back while the service cannot be reached, and then it loads
    Refreshed,      // the screen loads again
    ShownAgain,     // the user leaves the screen and comes back
};

// How many of the user's cards, comments and rooms the service holds, by their text.
using Counts = QMap<QString, int>;

} // namespace

Q_DECLARE_METATYPE(const Write *)
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Then)

// A write whose reply never came may have been made all the same. Whatever the user does next, each message
// that the user meant is on the service once, and another member's words never count as the user's.
class WritesJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void eachMessageMeantIsMadeOnce_data()
    {
        QTest::addColumn<const Write *>("write");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<Then>("then");
        QTest::addColumn<Counts>("expected");

        const QString said = "Thanks! טוב";
        const QString added = "See you at nine";
        for (const auto &[name, write] : {std::pair{"post", &POST}, {"comment", &COMMENT}, {"room", &ROOM}}) {
            const auto row = [&](const char *kind) -> QTestData & {
                return QTest::newRow(qPrintable(QString(name) + ", " + kind));
            };
            row("another member said the same")
                << write << Outcome::NotMade << Then::AnotherSaysIt << Counts{{said, 1}};
            row("made, then the same words later")
                << write << Outcome::Made << Then::SaidAgainLater << Counts{{said, 2}};
            // A room is one, renamed in its editor; a post or a comment keeps its words, and what was added
            // goes out by itself.
            row("made, with text added before sending again")
                << write << Outcome::Made << Then::TextAdded
                << (write == &ROOM ? Counts{{said, 0}, {said + " " + added, 1}}
                                   : Counts{{said, 1}, {added, 1}});
            row("not made, and sent again")
                << write << Outcome::NotMade << Then::SentAgain << Counts{{said, 1}};
            row("made, and settled by a refresh")
                << write << Outcome::Made << Then::Refreshed << Counts{{said, 1}};
            // A room's editor keeps its name, with no bar to come back to.
            if (write != &ROOM)
                row("made, sent again offline, and settled by a refresh")
                    << write << Outcome::Made << Then::RetriedOffline << Counts{{said, 1}};
            if (write->showAgain)
                row("made, and shown again")
                    << write << Outcome::Made << Then::ShownAgain << Counts{{said, 1}};
        }
    }

    void cleanup() { faults::holdRefreshes(false); }

    void eachMessageMeantIsMadeOnce()
    {
        QFETCH(const Write *, write);
        QFETCH(Outcome, outcome);
        QFETCH(Then, then);
        QFETCH(Counts, expected);
        const QString said = "Thanks! טוב";
        const QString added = "See you at nine";

        // Shown again before any refresh of the screen could come.
        faults::holdRefreshes(then == Then::ShownAgain);
        demo::DemoService service;
        Journey journey(service);
        const QString field = write->open(journey, service);
        QVERIFY(!QTest::currentTestFailed());
        const auto holds = [&](const QString &text) {
            return journey.waitUntil([&] { return journey.value(field, "text") == text; });
        };
        const auto idle = [&] {
            return journey.waitUntil([] { return !ApplicationModel::instance().isAppBusy(); });
        };

        if (outcome == Outcome::NotMade) {
            service.drop(write->operation);
            journey.fill(field, said);
            journey.tap(write->send);
            QVERIFY(holds(said));
        } else {
            // Frozen past the time-out, the service then wakes and carries out what it holds.
            service.stall({}, demo::Calls::All);
            journey.fill(field, said);
            journey.tap(write->send);
            QVERIFY(journey.waitUntil([&] { return service.requests(write->operation).size() == 1; }));
            fake<FakeClock>().advance(20s);
            QVERIFY(holds(said));
            if (then == Then::TextAdded)
                journey.fill(field, said + " " + added);
            service.release({});
            QVERIFY(journey.waitUntil([&] { return service.written(demo::people::maya, said) == 1; }));
        }
        QVERIFY(idle());

        switch (then) {
        case Then::AnotherSaysIt:
            write->byAnother(service, said);
            journey.tap(write->send);
            break;
        case Then::SaidAgainLater:
            write->refresh(journey);
            QVERIFY(journey.sees("=" + said));
            write->writeAgain(journey);
            QVERIFY(holds(""));
            journey.fill(field, said);
            journey.tap(write->send);
            break;
        case Then::TextAdded:
            journey.tap(write->send);
            break;
        case Then::SentAgain:
            journey.tap(write->send);
            break;
        case Then::ShownAgain:
            write->showAgain(journey);
            QVERIFY(journey.sees("=" + said));
            QVERIFY(holds(""));
            break;
        case Then::RetriedOffline:
            // The look for what was made fails, and what came back comes back as it was.
            service.stop();
            journey.tap(write->send);
            QVERIFY(holds(said));
            QVERIFY(idle());
            service.start();
            [[fallthrough]];
        case Then::Refreshed:
            write->refresh(journey);
            QVERIFY(journey.sees("=" + said));
            write->writeAgain(journey);
            // What came back for it has left the bar, and the room editor opens empty.
            QVERIFY(holds(""));
            break;
        }
        // A post from the compose bar and a comment go out without the spinner: what the user meant comes
        // in time, and then nothing more once every reply on its way has come.
        const auto isWritten = [&] {
            return std::ranges::all_of(expected.asKeyValueRange(), [&](const auto &written) {
                return service.written(demo::people::maya, written.first) == written.second;
            });
        };
        QVERIFY(journey.waitUntil(isWritten));
        QVERIFY(faults::answered());
        QVERIFY(idle());
        journey.settle();

        for (const auto &[text, count] : expected.asKeyValueRange())
            QCOMPARE(service.written(demo::people::maya, text), count);
        if (then == Then::AnotherSaysIt)
            QCOMPARE(service.written(demo::people::omar, said), 1);
    }

    void twoThatCameBackTogetherAreEachMadeOnce_data()
    {
        QTest::addColumn<const Write *>("write");
        QTest::newRow("posts") << &POST;
        QTest::newRow("comments") << &COMMENT;
    }

    // Two went out at once, and neither reply came; the service made both. Both came back into the bar, and
    // sent again, neither is made twice.
    void twoThatCameBackTogetherAreEachMadeOnce()
    {
        QFETCH(const Write *, write);
        const QStringList said{"Thanks!", "See you at nine"};
        demo::DemoService service;
        Journey journey(service);
        const QString field = write->open(journey, service);
        QVERIFY(!QTest::currentTestFailed());

        service.stall({}, demo::Calls::All);
        for (const QString &text : said) {
            journey.fill(field, text);
            journey.tap(write->send);
        }
        QVERIFY(journey.waitUntil([&] { return service.requests(write->operation).size() == 2; }));
        fake<FakeClock>().advance(20s);
        QVERIFY(journey.waitUntil([&] {
            return journey.value(field, "text").toString().split(QRegularExpression("\\R")) == said;
        }));
        service.release({});
        QVERIFY(journey.waitUntil([&] {
            return std::ranges::all_of(
                said, [&](const QString &text) { return service.written(demo::people::maya, text) == 1; });
        }));

        journey.tap(write->send);
        QVERIFY(journey.waitUntil([&] { return journey.value(field, "text") == ""; }));
        QVERIFY(faults::answered());
        journey.settle();
        for (const QString &text : said)
            QCOMPARE(service.written(demo::people::maya, text), 1);
    }
};

KAMRO_TEST(WritesJourneyTest)
#include "WritesJourneyTest.moc"
