/*
 * Runs the client against a demo service and checks what loading cards does to the wall: a
 * refresh, older cards, a space switch, and replies that fail or lack the room. A typical test
 * scripts the GetCards reply, starts a load through the wall model, waits for the merge, and then
 * reads the current group or the requests that the service recorded. The reply has to be scripted
 * before the load starts. The models are reached through singletons, while the Garden fixture
 * keeps service, client and room together for one test or data row.
 */
#include "model/model/ApplicationModel.h"
#include "model/model/LocaleModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "support/app/Client.h"
#include "support/app/ClientProcess.h"
#include "support/app/Rows.h"

#include <QJsonDocument>
#include <QSignalSpy>

using rows::Card;

namespace {

// Maya on the wall of her garden's main space, whose next loads answer as a test tells them.
struct Garden
{
    Garden()
    {
        QVERIFY(client.startInRoom());
        // Taken once the client is in its room. The tests keep this one room through all their
        // loads, while its current group may change.
        room = RoomsModel::selectedRoom();
    }

    // Looked up anew on each call, because a space switch makes another group current; a reference
    // taken before the switch would still mean the former one.
    WallGroupVO &shown() const { return *room->currentGroup(); }

    // Has to be called before the load that it is meant for. By default the reply lists just the
    // space with id 0, so a test that stays in its space names only the cards.
    void answer(const QJsonArray &cards, const QJsonArray &spaces = {rows::space({.id = 0})})
    {
        service.answer("GetCards", QJsonDocument(QJsonObject{{"Cards", cards}, {"Spaces", spaces}}).toJson());
    }

    // Runs a load and waits until its reply has been merged.
    void load(const std::function<void()> &start)
    {
        // The spy has to exist before the load starts, or a signal that comes early would be
        // missed and the wait would run out.
        const QSignalSpy merged(room.get(), &RoomVO::badgeValueRefreshed);
        start();
        // Waits for both: the signal tells that the reply reached the room, the cleared busy flag
        // that the app is ready for a next load.
        QVERIFY(
            test::waitUntil([&] { return !merged.isEmpty() && !ApplicationModel::instance().isAppBusy(); }));
    }

    // Texts from the top of the wall down; a wall with fewer than count cards gives a shorter
    // list, which then fails the comparison.
    QStringList texts(int count) const
    {
        QStringList shownTexts;
        for (const auto &card : shown().wallMessages().items() | std::views::take(count))
            shownTexts << card->longDescription();
        return shownTexts;
    }

    // The order of these members matters: the client is built from the service, so the service has
    // to be constructed first and is destroyed last.
    demo::DemoService service;
    Client client{service};
    CardsListViewVO &wall = *WallModel::instance().cardsListViewVO();
    std::shared_ptr<RoomVO> room;
};

// Ids run upwards from first and each text is its id, so a test can tell a card by its text:
// cards(9200, 19) gives 9200 to 9218.
QJsonArray cards(int first, int count)
{
    QJsonArray page;
    for (int id = first; id < first + count; ++id)
        page << rows::card({.id = id, .text = QString::number(id)});
    return page;
}

} // namespace

class WallLoadingTest : public QObject
{
    Q_OBJECT

private slots:
    void aRefreshUpdatesKnownCardsInPlaceAndAsksForTheRoomOnlyAfterAPush()
    {
        Garden garden;
        const int shownCount = garden.shown().wallMessages().count();
        garden.answer({rows::card({.id = 9001, .text = "Straw"})});
        garden.load([&] { garden.wall.reloadCardsForRoom(); });
        // The new card lands behind those already shown, so its index is the former count.
        const auto straw = garden.shown().wallMessages().at(shownCount);
        QCOMPARE(straw->longDescription(), "Straw");

        garden.answer({rows::card({.id = 9001, .text = "Fresh straw"})});
        garden.load([&] { garden.wall.reloadCardsFromNotification(); });
        QCOMPARE(garden.shown().wallMessages().count(), shownCount + 1);
        // Compares the pointers, not the contents: the second load has to update the object
        // already held, not put another in its place.
        QCOMPARE(garden.shown().wallMessages().at(shownCount), straw);
        QCOMPARE(straw->longDescription(), "Fresh straw");

        // Counted from the end, so that loads made while entering the room do not matter: the last
        // but one is the plain reload, the last the one after a notification.
        const QList<demo::Request> loads = garden.service.requests("GetCards");
        QCOMPARE(loads.at(loads.size() - 2)["getRoom"], "0");
        QCOMPARE(loads.last()["getRoom"], "1");
    }

    void olderCardsGoOnTopOneByOneAndOneOlderLoadMeansAll()
    {
        Garden garden;
        const QString first = garden.shown().wallMessages().at(0)->longDescription();
        QVERIFY(!garden.shown().isFullHistoryLoaded());

        garden.answer({rows::card({.id = 9101, .text = "A"}), rows::card({.id = 9102, .text = "B"}),
                       rows::card({.id = 9103, .text = "C"})});
        garden.load([&] { garden.wall.loadOlderCards(); });
        // The reply runs A, B, C and each card is put on top in turn, so the last one ends up
        // first, above the card that was on top before.
        QCOMPARE(garden.texts(4), (QStringList{"C", "B", "A", first}));
        QCOMPARE(garden.service.requests("GetCards").last()["Paging"], "1");
        QVERIFY(garden.shown().isFullHistoryLoaded());
    }

    void aSpaceSwitchReplacesTheCardsAndDecidesTheHistoryAgain_data()
    {
        QTest::addColumn<int>("cardCount");
        QTest::addColumn<bool>("isFullHistoryLoaded");
        // The border lies at 20 cards: 19 show that nothing older is left, while a full 20 leave
        // the question open.
        QTest::newRow("less than a page") << 19 << true;
        QTest::newRow("a page") << 20 << false;
    }

    void aSpaceSwitchReplacesTheCardsAndDecidesTheHistoryAgain()
    {
        QFETCH(int, cardCount);
        Garden garden;
        // The service no longer lists the space: it is added again, without a name, and stays current.
        const auto unlisted = std::make_shared<WallGroupVO>(777, "Gone");
        garden.answer(cards(9200, cardCount),
                      {rows::space({.id = 0}), rows::space({.id = 5, .name = "Seeds"})});
        garden.load([&] { garden.wall.navigateToSpace(unlisted.get()); });

        WallGroupVO &shown = garden.shown();
        QCOMPARE(shown.groupId(), 777);
        QCOMPARE(shown.groupName(), "");
        // Spaces 0 and 5 from the reply, plus 777, which was added again.
        QCOMPARE(garden.room->groups().count(), 3);
        QCOMPARE(shown.wallMessages().count(), cardCount);
        QCOMPARE(shown.wallMessages().at(0)->longDescription(), "9200");
        QTEST(shown.isFullHistoryLoaded(), "isFullHistoryLoaded");

        garden.answer(cards(9300, 1), {rows::space({.id = 0}), rows::space({.id = 5, .name = "Seeds"})});
        garden.load([&] { garden.wall.reloadCardsForRoom(); });
        // Now 777 has left the list, which holds 0 and 5, yet the room keeps it as the current
        // group. Its cards are merged this time, not replaced, so card 9300 adds one.
        QCOMPARE(garden.room->groups().count(), 2);
        QCOMPARE(garden.room->currentGroup()->groupId(), 777);
        QCOMPARE(garden.room->currentGroup()->wallMessages().count(), cardCount + 1);
    }

    void aLaunchWhoseReplyNamesNoRoomOpensNoWall()
    {
        demo::DemoService service;
        Client client{service};
        // Scripted before the start, because the launch itself sends this request. The reply
        // carries cards, but neither spaces nor a room.
        service.answer("GetCards", QJsonDocument(QJsonObject{{"Cards", cards(9400, 3)}}).toJson());
        client.storeSignIn();
        client.start({ClientProcess::linkTo(service.room(demo::rooms::garden))});

        QVERIFY(client.showsToast(localeText("Command.fail.connectionIssue")));
        QVERIFY(client.view() != "CardsView");
        QVERIFY(!RoomsModel::selectedRoom());
        QVERIFY(WallModel::instance().cardsListViewVO()->needUpdate);
    }

    void aFaultShowsTheServicesWordsOrElseOurs_data()
    {
        // An empty toast stands for the app's own connection message, which the test looks up once
        // its client is running.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast");
        QTest::newRow("its description")
            << QByteArray(R"({"Description": "The room is closed"})") << "The room is closed";
        QTest::newRow("an object without one") << QByteArray(R"({"code": 7})") << "";
        QTest::newRow("no JSON") << QByteArray("<html>Bad gateway</html>") << "";
        QTest::newRow("no body") << QByteArray() << "";
    }

    void aFaultShowsTheServicesWordsOrElseOurs()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        Garden garden;
        const int shownCount = garden.shown().wallMessages().count();
        garden.service.fail("GetCards", 500, body);
        // Called directly and not through load(), which waits for a merge; here the toast is the
        // sign that the reply has been dealt with.
        garden.wall.loadOlderCards();
        QVERIFY(
            garden.client.showsToast(toast.isEmpty() ? localeText("Command.fail.connectionIssue") : toast));
        QCOMPARE(garden.shown().wallMessages().count(), shownCount);
        QVERIFY(!ApplicationModel::instance().isAppBusy());
    }
};

KAMRO_TEST(WallLoadingTest)
#include "WallLoadingTest.moc"
