#include "Bench.h"
#include "controller/utils/parse/RoomParseUtils.h"
#include "model/model/RoomsModel.h"
#include "model/vo/room/MembersModel.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "support/app/Client.h"
#include "support/app/Rows.h"
#include "support/view/Stage.h"
#include "view/UIUtil.h"

#include <QElapsedTimer>

namespace {

constexpr auto SPLASH_TIME = 1000ms;

void cachedRooms()
{
    demo::DemoService service;
    const auto storage = std::make_shared<FakeStorage>();
    {
        Client earlierRun(service, storage);
        earlierRun.storeSignIn();
        earlierRun.start();
        if (!test::waitUntil([] { return RoomsModel::instance().roomListViewVO()->roomsLoaded(); }))
            qFatal("The rooms did not load");
    }

    service.stall({}, demo::Calls::All);
    Client client(service, storage);
    Stage stage;
    stage.open(UIUtil::urlOf("MainWindow"));

    // The fake clock ends the splash when the real one would, however far the start has come by then.
    QElapsedTimer timer;
    timer.start();
    client.start();
    QTest::qWait(std::max(0, int(SPLASH_TIME.count() - timer.elapsed())));
    fake<FakeClock>().advance(SPLASH_TIME);
    if (!stage.seesNo("splash") || !stage.sees("selectRoom"))
        qFatal("The cached rooms did not show");
    stage.window().grabWindow();

    bench::report("From the splash's end to the cached rooms, with a silent service",
                  double(timer.elapsed() - SPLASH_TIME.count()), 250, "ms");
}

// Names are in no order, and every other member is in the space.
QJsonArray membersOf(int count, int firstInSpace)
{
    QJsonArray members;
    for (int id = 1; id <= count; ++id)
        members << rows::user(
            {.id = id, .name = QString::number(qHash(id), 36), .status = id % 2 == firstInSpace ? 2 : 0});
    return members;
}

// Into an empty panel, or into a full one where every member changes sides, as after a change of space.
double memberMergeOf(int count, bool isPanelFull)
{
    const QJsonArray reply = membersOf(count, 0);
    MembersModel panel;
    return bench::milliseconds(
        [&] { RoomParseUtils::synchronizationUsers(reply, *panel.room()); },
        [&] {
            panel.setRoom(rows::as<RoomVO>(rows::room()));
            panel.room()->setCurrentGroup(rows::as<WallGroupVO>(rows::space({.id = 5})));
            if (isPanelFull)
                RoomParseUtils::synchronizationUsers(membersOf(count, 1), *panel.room());
        });
}

void memberMerge()
{
    const AppFixture app;
    for (const bool isPanelFull : {false, true}) {
        bench::report(QString("Merging and sorting 10,000 members into %1 panel, against 1,000")
                          .arg(isPanelFull ? "a full" : "an empty"),
                      memberMergeOf(10'000, isPanelFull) / memberMergeOf(1'000, isPanelFull), 20);
    }
}

} // namespace

KAMRO_BENCH(cachedRooms)
KAMRO_BENCH(memberMerge)
