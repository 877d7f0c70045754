/*
 * Drives the view objects for editing and joining rooms through a running client whose server is a
 * scripted demo service. A test builds its own Rooms, which signs in and waits for the list, so
 * rooms can be looked up by name at once. It then scripts a reply, acts on the list, the editor or
 * the join form, and checks the view, the toast and the requests that were recorded. The reply has
 * to be scripted before the action that asks for it.
 */
#include "controller/utils/CollectionUtil.h"
#include "controller/utils/PopupUtil.h"
#include "model/model/LocaleModel.h"
#include "model/model/RoomsModel.h"
#include "model/vo/viewVO/rooms/EditRoomViewVO.h"
#include "model/vo/viewVO/rooms/JoinRoomViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "support/app/Client.h"

namespace {

// Maya, on her loaded rooms list.
struct Rooms
{
    Rooms()
    {
        client.storeSignIn();
        client.start();
        QVERIFY(test::waitUntil([this] { return list.roomsLoaded(); }));
    }

    // Gives the object held by the list itself, so tests can compare pointers to tell the same
    // room from an equal copy.
    std::shared_ptr<RoomVO> named(const QString &name) const
    {
        return CollectionUtil::getObjectById(list.roomsCollection(), name, &RoomVO::courseName);
    }

    // Without letting any time pass.
    bool shows(const QString &view) const
    {
        return test::waitUntil([&] { return client.view() == view; });
    }

    // The order of these members matters: the client keeps talking to the service, so the service
    // is made first and destroyed last. The references are taken once the client exists.
    demo::DemoService service;
    Client client{service};
    RoomListViewVO &list = *RoomsModel::instance().roomListViewVO();
    EditRoomViewVO &editor = *RoomsModel::instance().editRoomViewVO();
    JoinRoomViewVO &join = *RoomsModel::instance().joinRoomViewVO();
};

} // namespace

class RoomEditingTest : public QObject
{
    Q_OBJECT

private slots:
    void listsEachCategoryOnceInItsOrder()
    {
        Rooms rooms;
        // The orders are 10, 2 and "9", one of them sent as text. Compared as numbers they give
        // the ids 2, 3, 1; compared as text, "10" would come first. Id 2 is sent twice and must be
        // listed once.
        rooms.service.answer("GetCategories",
                             R"([{"SubjectId": 1, "SubjectOrder": 10}, {"SubjectId": 2, "SubjectOrder": 2},
            {"SubjectId": 3, "SubjectOrder": "9"}, {"SubjectId": 2, "SubjectOrder": 2}])");
        rooms.list.addRoom();
        QVERIFY(rooms.shows("EditRoomView"));

        QStringList ids;
        for (const auto &category : rooms.editor.categories())
            ids << category->id();
        QCOMPARE(ids, (QStringList{"2", "3", "1"}));
        // A new room starts with no category chosen, and an untouched editor has nothing to warn
        // about on leaving.
        QVERIFY(!rooms.editor.selectedCategory());
        QVERIFY(!rooms.editor.hasUnsavedWork());
    }

    void staysOnTheListWithoutCategories()
    {
        Rooms rooms;
        rooms.service.fail("GetCategories");
        rooms.list.addRoom();
        QVERIFY(rooms.client.reaches("RoomsView"));
        // One request shows that the categories were asked for, and that the failure was not
        // followed by a silent retry.
        QCOMPARE(rooms.service.requests("GetCategories").size(), 1);
    }

    void failedSaveKeepsWhatWasTyped_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        // A reply with status 200 can still be a failure: "0" and text that is no number are
        // handled like a server fault.
        QTest::newRow("refused") << 200 << QByteArray("0");
        QTest::newRow("no number") << 200 << QByteArray("sorry");
        QTest::newRow("fault") << 500 << QByteArray();
    }

    void failedSaveKeepsWhatWasTyped()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        Rooms rooms;
        // The room has to be set before the editor is opened, since goToEditRoom takes no
        // argument.
        rooms.list.setEditingRoom(rooms.named(demo::rooms::garden));
        rooms.list.goToEditRoom();
        QVERIFY(rooms.shows("EditRoomView"));
        QVERIFY(rooms.editor.selectedCategory());

        rooms.service.fail("EditRoom", status, reply);
        rooms.editor.setKamroName("Allotments");
        rooms.editor.saveRoom();
        QVERIFY(rooms.client.showsToast(localeText("Command.kamroChangingFault")));
        QVERIFY(rooms.client.reaches("EditRoomView"));
        // The typed name stays in the editor for another try, while the listed room still answers
        // to its old name.
        QCOMPARE(rooms.editor.kamroName(), "Allotments");
        QVERIFY(rooms.named(demo::rooms::garden));
    }

    void delayedClearingSparesTheNextRoom()
    {
        Rooms rooms;
        const auto garden = rooms.named(demo::rooms::garden);
        rooms.list.addRoom();
        QVERIFY(rooms.shows("EditRoomView"));
        // Leaving the editor clears its room after a delay, so this leaves a clearing pending when
        // the garden is opened next.
        rooms.editor.goBack();

        rooms.list.setEditingRoom(garden);
        rooms.list.goToEditRoom();
        QVERIFY(rooms.shows("EditRoomView"));
        // Lets the pending clearing come due. The editor must still hold the garden, not an empty
        // room.
        fake<FakeClock>().advance(500ms);
        QCOMPARE(rooms.editor.editingRoom(), garden);

        // This time nothing reopens the editor, so its room is cleared to one without an id. The
        // list has its own editing room, and the chess room set there in the meantime must
        // survive.
        rooms.editor.goBack();
        rooms.list.setEditingRoom(rooms.named(demo::rooms::chess));
        fake<FakeClock>().advance(500ms);
        QVERIFY(rooms.editor.editingRoom()->courseId().isEmpty());
        QCOMPARE(rooms.list.editingRoom(), rooms.named(demo::rooms::chess));
    }

    void wrongCodeEndsTheJoin_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("refused") << 200 << QByteArray("-1");
        QTest::newRow("empty") << 200 << QByteArray();
        QTest::newRow("fault") << 500 << QByteArray();
    }

    void wrongCodeEndsTheJoin()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        Rooms rooms;
        rooms.list.goToJoinRoom();
        rooms.service.fail("joinaroom", status, reply);
        rooms.join.setJoinRoomCode("123");
        rooms.join.joinRoom();

        QVERIFY(rooms.client.showsToast(localeText("Command.wrongCodeAlert")));
        QVERIFY(rooms.client.reaches("JoinRoomView"));
        QCOMPARE(rooms.join.joinRoomCode(), "123");
        // A refused code ends the join at once: the room is not fetched and no event is reported.
        // The typed code stays in the form.
        QVERIFY(rooms.service.requests("New_GetRoomOne").isEmpty());
        QVERIFY(fake<FakeMixpanel>().events.isEmpty());
    }

    void joiningAListedRoomOpensThatObject()
    {
        Rooms rooms;
        // Taken before joining, so the comparison below shows that the room already on the list is
        // opened rather than a second object with the same id.
        const auto chess = rooms.named(demo::rooms::chess);
        rooms.list.goToJoinRoom();
        rooms.join.setJoinRoomCode(rooms.service.room(demo::rooms::chess).joinCode);
        rooms.join.joinRoom();

        QVERIFY(rooms.client.reaches("CardsView"));
        QCOMPARE(RoomsModel::selectedRoom(), chess);
        QCOMPARE(fake<FakeGoogleAnalytics>().events, QStringList{"visit/room/" + chess->courseId()});
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file.
KAMRO_TEST(RoomEditingTest)
#include "RoomEditingTest.moc"
