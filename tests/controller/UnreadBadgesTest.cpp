/*
 * Checks the unread counts of a room's two spaces after a user has moved about, read comments or
 * received new posts. A row names the way into the room and a list of steps; Garden opens the
 * room, plays the steps through the view models and waits after those that load. The test then
 * compares the badges of both spaces with the row, their sum with the room's own number, and,
 * where the room was opened from the list, with what the demo service counts. Client and service
 * share no counter, so the two sides check each other.
 */
#include "controller/utils/CollectionUtil.h"
#include "model/model/ApplicationModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "support/FakeClock.h"
#include "support/app/Client.h"

#include <QSignalSpy>

namespace {

// Maya in her garden, whose main space holds 4 unread (a card with 3 comments by others, and a new poll) and
// whose tools space 2 (two new cards).
struct Garden
{
    // Both ways end in the garden's main space with the rooms list loaded, so the steps that
    // follow start from the same place.
    Garden(bool byLink)
    {
        if (byLink) {
            QVERIFY(client.startInRoom());
            // The rooms list that a link opens behind the wall comes half a second later.
            const int roomLoads = service.requests("GetRooms").size();
            // The earlier loads were counted before the clock moves, so the wait below can tell
            // the new request from those already made.
            fake<FakeClock>().advance(1s);
            QVERIFY(test::waitUntil([&] { return service.requests("GetRooms").size() > roomLoads; }));
            QVERIFY(test::waitUntil([&] { return list.roomsLoaded(); }));
            room = RoomsModel::selectedRoom();
        } else {
            client.storeSignIn();
            client.start();
            QVERIFY(test::waitUntil([&] { return list.roomsLoaded(); }));
            room = CollectionUtil::getObjectById(list.roomsCollection(), QString(demo::rooms::garden),
                                                 &RoomVO::courseName);
            list.selectRoom(room.get());
            QVERIFY(client.reaches("CardsView"));
        }
        tools = CollectionUtil::getObjectById(room->groups(), QString(demo::spaces::tools),
                                              &WallGroupVO::groupName);
    }

    // The view has the same name before and after a switch, so the wait for the current group is
    // what shows that the switch has happened.
    void switchTo(WallGroupVO *space)
    {
        wall.navigateToSpace(space);
        QVERIFY(client.reaches("CardsView"));
        QVERIFY(test::waitUntil([&] { return room->currentGroup().get() == space; }));
    }

    // Runs a background load and waits for the badges that it brings.
    void load(void (CardsListViewVO::*reload)())
    {
        // The spy has to listen before the reload starts, or a signal sent straight away would be
        // missed.
        const QSignalSpy counted(room.get(), &RoomVO::badgeValueRefreshed);
        (wall.*reload)();
        QVERIFY(test::waitUntil([&] { return !counted.isEmpty(); }));
    }

    // Goes straight to the service under another account, so the post is unread for Maya and her
    // client learns of it with its next load. Space 0 is the main one.
    void postAsOmar(double spaceId)
    {
        service.call(demo::people::omar, "New_AddFeedback",
                     {{"CourseKey", room->courseKey()},
                      {"input", "Fresh straw is by the gate."},
                      {"GroupId", spaceId}});
    }

    void step(const QString &name)
    {
        if (name == "tools") {
            switchTo(tools.get());
        } else if (name == "tools, answered with no cards") {
            // An empty answer makes the switch fail. Once the request is in and the application is
            // idle again, the room must still be in its main space.
            const qsizetype loads = service.requests("GetCards").size();
            service.answer("GetCards", "[]");
            wall.navigateToSpace(tools.get());
            QVERIFY(test::waitUntil([&] { return service.requests("GetCards").size() > loads; }));
            QVERIFY(test::eventually([] { return !ApplicationModel::instance().isAppBusy(); }));
            QCOMPARE(room->currentGroup(), room->generalGroup());
        } else if (name == "main") {
            switchTo(room->generalGroup().get());
        } else if (name == "refresh") {
            load(&CardsListViewVO::reloadCardsForRoom);
        } else if (name == "push") {
            load(&CardsListViewVO::reloadCardsFromNotification);
        } else if (name == "post in main") {
            postAsOmar(0);
        } else if (name == "post in tools") {
            postAsOmar(tools->groupId());
        } else if (name == "comments") {
            const demo::Card picture = service.card(demo::cards::picture);
            const auto card = room->generalGroup()->findCard({0, 0, QString::number(picture.mediaId)});
            QVERIFY(card);
            wall.goToCardDetails(card.get());
            QVERIFY(client.reaches("CardDetailsView"));
        } else if (name == "rooms") {
            wall.goBack();
            QVERIFY(client.reaches("RoomsView"));
        } else {
            QFAIL(qPrintable("No such step: " + name));
        }
    }

    // The order counts: the client is built on the service, and the view models are fetched once
    // the client exists. Destruction runs the other way, so the service outlives the client.
    demo::DemoService service;
    Client client{service};
    RoomListViewVO &list = *RoomsModel::instance().roomListViewVO();
    CardsListViewVO &wall = *WallModel::instance().cardsListViewVO();
    std::shared_ptr<RoomVO> room;
    std::shared_ptr<WallGroupVO> tools;
};

} // namespace

class UnreadBadgesTest : public QObject
{
    Q_OBJECT

private slots:
    void countsWhatIsLeftUnread_data()
    {
        QTest::addColumn<bool>("byLink");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("main");
        QTest::addColumn<int>("tools");

        QTest::newRow("opened from the list") << false << QStringList{} << 4 << 2;
        QTest::newRow("opened by a link") << true << QStringList{} << 4 << 2;
        // Seen, the new poll counts as its two comments by others, which the user has not read.
        QTest::newRow("main left for tools") << false << QStringList{"tools"} << 5 << 2;
        QTest::newRow("by a link, main left for tools") << true << QStringList{"tools"} << 5 << 2;
        QTest::newRow("a switch that fails")
            << false << QStringList{"tools, answered with no cards"} << 4 << 2;
        // Leaving tools marks its two new cards as seen, so 2 falls to 0, while main keeps its 5:
        // 3 comments on the card and 2 on the poll.
        QTest::newRow("and back to main") << false << QStringList{"tools", "main"} << 5 << 0;
        // A refresh does not count as leaving, so the two cards in tools stay unread while the
        // user is still there.
        QTest::newRow("a refresh that brings nothing") << false << QStringList{"tools", "refresh"} << 5 << 2;
        QTest::newRow("a refresh that brings a card elsewhere")
            << false << QStringList{"post in tools", "refresh"} << 4 << 3;
        QTest::newRow("a push that brings a card here")
            << false << QStringList{"post in main", "push"} << 5 << 2;
        // Opening the card takes its 3 comments off the 4 and leaves the new poll as 1.
        QTest::newRow("a card's comments read") << false << QStringList{"comments"} << 1 << 2;
        QTest::newRow("by a link, a card's comments read") << true << QStringList{"comments"} << 1 << 2;
        // Left backwards, the wall takes the poll off and counts nothing again until the next load.
        QTest::newRow("the wall left for the rooms") << false << QStringList{"rooms"} << 3 << 2;
    }

    void countsWhatIsLeftUnread()
    {
        QFETCH(bool, byLink);
        QFETCH(QStringList, steps);
        QFETCH(int, main);
        QFETCH(int, tools);
        Garden garden(byLink);
        for (const QString &step : steps) {
            garden.step(step);
            // A failed check inside a step returns from that step and not from this function, so
            // the loop has to look for the failure itself.
            if (QTest::currentTestFailed())
                return;
        }

        RoomVO &room = *garden.room;
        QCOMPARE(room.generalGroup()->badgeCount(), main);
        QCOMPARE(garden.tools->badgeCount(), tools);
        QCOMPARE(room.courseKind(), main + tools);
        // The spaces button shows what the spaces besides the current one hold.
        const double others = room.courseKind() - room.currentGroup()->badgeCount();
        // After the step to tools the room holds 5 + 2 = 7, and 7 less the 2 of the current space
        // gives main's 5. With main current, 6 - 4 gives the 2 of tools.
        QCOMPARE(others, room.currentGroup() == garden.tools ? main : tools);

        // The service counts the same, seen from where the user is; but the rooms list that a link loads
        // behind the wall has told it that the wall was left.
        if (byLink)
            return;
        demo::DemoService &service = garden.service;
        if (garden.client.view() == "RoomsView") {
            // Here the client shows 3 + 2 = 5 and the service 7, because the wall has dropped the
            // poll on its side.
            const QJsonArray listed = service.call(demo::people::maya, "GetRooms").array();
            QCOMPARE(listed.at(0)["CourseName"], demo::rooms::garden);
            // The service counts the seen poll's two comments at once.
            QCOMPARE(listed.at(0)["CourseKind"].toInt(), main + tools + 2);
            return;
        }
        // Asks for the space that the user is in, as the counts depend on where she is; getSpaces
        // adds the rows that countOf searches by id.
        const QJsonArray spaces = service
                                      .call(demo::people::maya, "GetCards",
                                            {{"CourseKey", room.courseKey()},
                                             {"CardGroup", room.currentGroup()->groupId()},
                                             {"getSpaces", true}})
                                      .object()["Spaces"]
                                      .toArray();
        const auto countOf = [&](double id) -> int {
            const auto row =
                std::ranges::find(spaces, id, [](const QJsonValue &space) { return space["Id"].toDouble(); });
            return row->toObject()["BadgesCount"].toInt();
        };
        QCOMPARE(countOf(0), main);
        QCOMPARE(countOf(garden.tools->groupId()), tools);
    }
};

KAMRO_TEST(UnreadBadgesTest)
#include "UnreadBadgesTest.moc"
