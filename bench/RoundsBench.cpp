#include "Bench.h"
#include "support/view/Journey.h"

namespace {

void reach(Journey &journey, const QString &view)
{
    if (!journey.reaches(view))
        qFatal("The round did not reach %s but stayed on %s", qPrintable(view), qPrintable(journey.view()));
    journey.settle();
}

// From the rooms into a wall, on into a card's details, and back twice, as a person goes.
void goRound(Journey &journey)
{
    journey.tap(QString("=") + demo::rooms::garden);
    reach(journey, "CardsView");
    journey.tap(QString("=") + demo::cards::text);
    reach(journey, "CardDetailsView");
    journey.pressBack();
    reach(journey, "CardsView");
    journey.pressBack();
    reach(journey, "RoomsView");
}

// With what the screens let go of deleted and the script's garbage collected, so that each reading finds
// the same kind of rest.
double settledMemoryMib(Journey &journey)
{
    journey.engine().collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    journey.settle();
    return bench::memoryMib();
}

void roundsThroughAWall()
{
    constexpr int rounds = 200, warmRounds = 20;
    demo::DemoService service;
    Journey journey(service);
    journey.storeSignIn();
    journey.start();
    reach(journey, "RoomsView");

    double warm = 0;
    for (int round = 1; round <= rounds; ++round) {
        goRound(journey);
        // The service's record of requests is no memory of the client's.
        service.clearRequests();
        if (round == warmRounds)
            warm = settledMemoryMib(journey);
    }
    bench::report("Memory after 200 rounds of rooms, wall, card and back, against after 20",
                  settledMemoryMib(journey) / warm, 1.05);
}

} // namespace

KAMRO_BENCH(roundsThroughAWall)
