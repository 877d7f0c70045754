/*
 * Checks how the rooms list is filled, cached, reloaded and emptied over the life of a signed-in
 * client. The helpers read the list through the shared RoomsModel, so a test starts a client first
 * and then asks them what is shown. The demo service holds back, drops or replaces replies, which
 * lets a test look at the state between a request and its answer. Fake clock, network and push
 * objects supply the outside events and record the icon badge.
 */
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "business/service/rest/KamroService.h"
#include "controller/utils/CollectionUtil.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LocaleModel.h"
#include "model/model/RoomsModel.h"
#include "support/app/Client.h"
#include "support/app/Rows.h"

#include <QJsonDocument>

namespace {

// Looked up anew on each call rather than kept in a reference, because one test runs two clients
// in turn.
RoomListViewVO &list()
{
    return *RoomsModel::instance().roomListViewVO();
}

// Null when no listed room has the name, which is how the removal tests see that a room has gone.
std::shared_ptr<RoomVO> listed(const QString &name)
{
    return CollectionUtil::getObjectById(list().roomsCollection(), name, &RoomVO::courseName);
}

// Reads the sorted view of the rooms, so comparing two results checks their order as well as their
// names.
QStringList shownNames()
{
    QStringList names;
    for (const auto &room : list().sortedRooms().items())
        names << room->courseName();
    return names;
}

bool isLoaded()
{
    return test::waitUntil([] { return list().roomsLoaded(); });
}

// The sign-in has to be stored before the start for the client to go to the rooms by itself.
// Reaching the view is not enough, as the rooms may still be loading.
bool startsSignedIn(Client &client)
{
    client.storeSignIn();
    client.start();
    return client.reaches("RoomsView") && isLoaded();
}

QByteArray replyOf(const QJsonArray &rooms)
{
    return QJsonDocument(rooms).toJson();
}

bool isBusy()
{
    return ApplicationModel::instance().isAppBusy();
}

} // namespace

class RoomListViewVOTest : public QObject
{
    Q_OBJECT

private slots:
    void nextStartShowsTheCachedRoomsBeforeAnyReply()
    {
        demo::DemoService service;
        // Shared by both clients: it stands for the phone's storage, which outlives a run of the
        // application.
        const auto storage = std::make_shared<FakeStorage>();
        QStringList names;
        QDateTime created;
        {
            Client first(service, storage);
            QVERIFY(startsSignedIn(first));
            QCOMPARE(service.requests("GetRooms_login").size(), 1);
            names = shownNames();
            created = listed(demo::rooms::garden)->creationDate();
        }

        // Holding back the reply proves that the rooms checked below came from the cache.
        service.stall("GetRooms_login");
        Client second(service, storage);
        second.start();
        QVERIFY(!isBusy());
        QCOMPARE(shownNames(), names);
        QCOMPARE(names.first(), demo::rooms::garden);
        const auto garden = listed(demo::rooms::garden);
        QCOMPARE(garden->creationDate(), created);
        QCOMPARE(garden->courseKey(), service.room(demo::rooms::garden).key);
        QCOMPARE(garden->numberOfStudentsRegister(), 11);

        service.release("GetRooms_login");
        QVERIFY(isLoaded());
        // The late reply updates the cached object in place, so whoever holds a pointer to the
        // garden keeps a current room.
        QCOMPARE(listed(demo::rooms::garden), garden);
    }

    void cacheReadsOlderFormsOfRecords()
    {
        const AppFixture app;
        // Three records give two rooms: one with its date in milliseconds, one without a date,
        // which falls back to the epoch, and a string, which is skipped without spoiling the rest.
        const QJsonArray records{QJsonObject{{"courseId", "1"}, {"creationDate", 1'400'000'000'123LL}},
                                 QJsonObject{{"courseId", "2"}}, "damaged"};
        app.storage->stores["roomsManager"] = {{"rooms", records}};
        const auto rooms = RoomsCache().read();
        QCOMPARE(rooms.size(), 2u);
        QCOMPARE(rooms[0]->creationDate().toMSecsSinceEpoch(), 1'400'000'000'123LL);
        QCOMPARE(rooms[1]->creationDate(), QDateTime::fromMSecsSinceEpoch(0));

        // A value that is not an array reads as an empty cache.
        app.storage->stores["roomsManager"] = {{"rooms", "no list"}};
        QVERIFY(RoomsCache().read().empty());
    }

    void reloadsOnlyWhenDue()
    {
        demo::DemoService service;
        Client client(service);
        QVERIFY(startsSignedIn(client));
        const auto reloadsWhenShown = [] {
            list().resetProperties();
            // Read before isLoaded waits, because a reload would be over afterwards. In the
            // return, isLoaded stands first so that it waits in either case and leaves no load
            // running for the next check.
            const bool isLoading = !list().roomsLoaded();
            return isLoaded() && isLoading;
        };

        // Exactly five minutes after the load is still fresh; one millisecond more makes the list
        // due.
        fake<FakeClock>().advance(5min);
        QVERIFY(!reloadsWhenShown());
        fake<FakeClock>().advance(1ms);
        QVERIFY(reloadsWhenShown());
        // Forcing works once: the next showing reloads, and the one after it does not.
        list().forceRoomsRefreshing = true;
        QVERIFY(reloadsWhenShown());
        QVERIFY(!reloadsWhenShown());

        // Offline, even a forced refresh leaves the loaded rooms as they are and sends nothing.
        fake<FakeNetworkInfo>().setOnline(false);
        list().forceRoomsRefreshing = true;
        QVERIFY(!reloadsWhenShown());
        // One request for the elapsed time and one for the forced refresh. The load at the start
        // went out as GetRooms_login and is not counted here.
        QCOMPARE(service.requests("GetRooms").size(), 2);
    }

    void emptyListLoadsWhenTheNetworkReturns()
    {
        demo::DemoService service;
        Client client(service);
        // The first load fails, so the client is signed in but has no rooms.
        service.fail("GetRooms_login");
        client.storeSignIn();
        client.start();
        QVERIFY(client.showsToast(localeText("Command.fail.serverConnectionIssue")));
        QVERIFY(!list().roomsLoaded());

        // Going offline first makes the following step a real change of state, which is what
        // triggers the new attempt.
        fake<FakeNetworkInfo>().setOnline(false);
        fake<FakeNetworkInfo>().setOnline(true);
        QVERIFY(test::eventually([] { return list().roomsLoaded(); }));
        // The failed request and at least one more.
        QVERIFY(service.requests("GetRooms_login").size() > 1);
    }

    void onlyTheUsersOwnRefreshShowsTheSpinner()
    {
        demo::DemoService service;
        Client client(service);
        QVERIFY(startsSignedIn(client));

        // A silent reload runs without marking the application busy, while refreshRooms marks it
        // before any reply can arrive.
        list().reloadRoomsSilent();
        QVERIFY(!isBusy());
        list().refreshRooms();
        QVERIFY(isBusy());
        QVERIFY(client.reaches("RoomsView"));
    }

    void iconBadgeFollowsTheUnreadCounts_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("afterLoad");
        QTest::addColumn<int>("afterReading");
        // The rooms have 3, -1 and 2 unread. The negative count adds nothing, so the badge is 5,
        // and 2 once the room with 3 is read. On Android no badge is set, which value_or turns
        // into -1.
        QTest::newRow("ios") << "ios" << 5 << 2;
        QTest::newRow("android") << "android" << -1 << -1;
    }

    void iconBadgeFollowsTheUnreadCounts()
    {
        QFETCH(QString, device);
        demo::DemoService service;
        Client client(service);
        // The device is chosen before the start, because the badge is already set while the rooms
        // load.
        fake<FakeRuntime>().play(device);
        service.answer("GetRooms_login",
                       replyOf({rows::room({.id = 1, .name = "Read", .unread = 3}),
                                rows::room({.id = 2, .unread = -1}), rows::room({.id = 3, .unread = 2})}));
        QVERIFY(startsSignedIn(client));
        QTEST(fake<FakePush>().badge.value_or(-1), "afterLoad");

        listed("Read")->refreshBadgeValue();
        QTEST(fake<FakePush>().badge.value_or(-1), "afterReading");
    }

    void takesOffTheRoomThatTheRequestNamed_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("name");
        QTest::newRow("leave") << "UnRegisterToGroup" << demo::rooms::chess;
        QTest::newRow("remove") << "DeleteRoom" << demo::rooms::bridge;
    }

    void takesOffTheRoomThatTheRequestNamed()
    {
        QFETCH(QString, operation);
        QFETCH(QString, name);
        demo::DemoService service;
        Client client(service);
        QVERIFY(startsSignedIn(client));

        // The removal takes the editing room of this moment. Another room is set before the reply
        // arrives, so a handler that looked at the editing room only then would take off the wrong
        // one.
        list().setEditingRoom(listed(name));
        operation == "DeleteRoom" ? list().removeEditingRoom() : list().leaveKamro();
        const auto other = listed(demo::rooms::physics);
        list().setEditingRoom(other);

        // Waits for the reply, after which the physics room must be both listed and still the one
        // being edited.
        QVERIFY(test::waitUntil([&] { return !listed(name); }));
        QCOMPARE(service.requests(operation).size(), 1);
        QCOMPARE(listed(demo::rooms::physics), other);
        QCOMPARE(list().editingRoom(), other);
    }

    void refusedOrLostRemovalKeepsTheRoom()
    {
        demo::DemoService service;
        Client client(service);
        QVERIFY(startsSignedIn(client));
        const auto chess = listed(demo::rooms::chess);

        list().setEditingRoom(chess);
        // With "0" the service refuses: the room stays on the list and remains the editing room.
        service.answer("UnRegisterToGroup", "0");
        list().leaveKamro();
        QVERIFY(client.reaches("RoomsView"));
        QCOMPARE(list().editingRoom(), chess);

        // Lost on its way, it is told as a lost connection.
        service.drop("DeleteRoom");
        list().removeEditingRoom();
        QVERIFY(client.showsToast(localeText("Command.fail.connectionIssue")));
        QCOMPARE(listed(demo::rooms::chess), chess);
        // After a lost removal the list keeps the room, but the editing room is reset to an empty
        // one.
        QVERIFY(list().editingRoom()->courseId().isEmpty());
    }

    void nothingOfTheOldUserOutlivesTheLogOut()
    {
        demo::DemoService service;
        Client client(service);
        // The badge check at the end needs iOS, as no badge is set on Android.
        fake<FakeRuntime>().play("ios");
        QVERIFY(startsSignedIn(client));
        service.stall("GetRooms");
        list().reloadRoomsSilent();
        // The request must have reached the service before the log-out, or there would be no late
        // reply to test.
        QVERIFY(test::waitUntil([&] { return service.requests("GetRooms").size() == 1; }));

        list().logOut();
        QVERIFY(client.reaches("LoginView"));
        service.release("GetRooms");
        // A later call's reply comes after the released one.
        bool isAnswered = false;
        ApplicationModel::service().getCategories([&](const auto &) { isAnswered = true; });
        QVERIFY(test::waitUntil([&] { return isAnswered; }));

        // The released reply held the old user's rooms. They must come back neither in the list
        // nor in the cache, and the badge is set to 0 rather than left unset.
        QVERIFY(list().roomsCollection().isEmpty());
        QVERIFY(RoomsCache().read().empty());
        QCOMPARE(fake<FakePush>().badge, 0);
    }
};

KAMRO_TEST(RoomListViewVOTest)
#include "RoomListViewVOTest.moc"
