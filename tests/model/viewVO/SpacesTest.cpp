/*
 * Follows the spaces of a room from the wall: creating and renaming them, their members,
 * one-to-one spaces, and invitations by email or from contacts. A test starts from Garden, which
 * signs in and opens a room, then scripts the service and acts through the wall and its editors.
 * Replies are applied to the room objects the tests hold, so the checks read those objects
 * directly. Several tests leave a view or fail a request halfway, to show which state survives and
 * which room a late reply belongs to.
 */
#include "controller/utils/CollectionUtil.h"
#include "controller/utils/PopupUtil.h"
#include "model/model/LocaleModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "model/vo/viewVO/spaces/ChangeSpaceStateVO.h"
#include "model/vo/viewVO/spaces/InviteFromContactsStateVO.h"
#include "model/vo/viewVO/spaces/InviteUserStateVO.h"
#include "model/vo/viewVO/spaces/SendByEmailStateVO.h"
#include "support/FakeAddressBook.h"
#include "support/app/Client.h"
#include "support/app/Rows.h"

#include <QJsonDocument>

namespace {

// Maya, on the wall of her garden.
struct Garden
{
    // Rooms must be loaded before one can be opened by name. The opened room is kept, and stays
    // the garden even after a test opens another one.
    Garden()
    {
        client.storeSignIn();
        client.start();
        QVERIFY(test::waitUntil([this] { return list.roomsLoaded(); }));
        room = open(demo::rooms::garden);
    }

    // Null if the wall was not reached, so a failed opening does not pass for a room.
    std::shared_ptr<RoomVO> open(const QString &name)
    {
        const auto found = CollectionUtil::getObjectById(list.roomsCollection(), name, &RoomVO::courseName);
        list.selectRoom(found.get());
        return client.reaches("CardsView") ? found : nullptr;
    }

    // Searches the garden, whichever room is open at the time.
    std::shared_ptr<WallGroupVO> space(const QString &name) const
    {
        return CollectionUtil::getObjectById(room->groups(), name, &WallGroupVO::groupName);
    }

    // The editor must have been opened first, by changeSpace or addNewSpace, as the name is
    // written into the space it holds.
    void saveSpaceAs(const QString &name)
    {
        editor.space()->setGroupName(name);
        editor.saveSpace();
    }

    demo::DemoService service;
    Client client{service};
    RoomListViewVO &list = *RoomsModel::instance().roomListViewVO();
    CardsListViewVO &wall = *WallModel::instance().cardsListViewVO();
    ChangeSpaceStateVO &editor = *WallModel::instance().changeSpaceStateVO();
    std::shared_ptr<RoomVO> room;
};

// Carries the account's own id and unique key, so that the demo service can match the user with
// one of its people.
std::shared_ptr<UserVO> userOf(const demo::Account &account)
{
    return rows::as<UserVO>(rows::user({.id = account.id, .more = {{"ClientUniqueKey", account.uniqueKey}}}));
}

// Without a second argument the address is empty, as for a contact who has only a name.
QJsonObject contact(const QString &name, const QString &email = {})
{
    return {{"compositename", name}, {"email", email}};
}

} // namespace

class SpacesTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyACreationChangesTheCurrentSpace()
    {
        Garden garden;
        const auto tools = garden.space(demo::spaces::tools);
        const auto answer = [&](const QString &operation, const QJsonArray &spaces) {
            garden.service.answer(operation, QJsonDocument(spaces).toJson());
        };

        // The reply to an edit lists several spaces: the renamed one under its old id, and 900,
        // which the room did not know yet.
        answer("EditGroup", {rows::space({.id = 0, .name = "general"}),
                             rows::space({.id = int(tools->groupId()), .name = "Shed"}),
                             rows::space({.id = 900, .name = "Theirs"})});
        garden.wall.changeSpace(tools.get());
        garden.saveSpaceAs("Shed");
        // The editor works on its own copy, so the space in the room keeps its old name until the
        // reply arrives.
        QCOMPARE(tools->groupName(), demo::spaces::tools);
        QVERIFY(garden.client.reaches("CardsView"));
        QCOMPARE(tools->groupName(), "Shed");
        // The unknown space is added, but an edit does not move the user: the main space stays
        // current.
        QVERIFY(garden.space("Theirs"));
        QCOMPARE(garden.room->currentGroup()->groupName(), "Main space");

        // Two new spaces come back from one creation. The room must switch to 901, which has the
        // saved name, and not to 902, which someone else may have added meanwhile.
        answer("AddGroup",
               {rows::space({.id = 901, .name = "Ours"}), rows::space({.id = 902, .name = "Also theirs"})});
        garden.wall.addNewSpace();
        garden.saveSpaceAs("Ours");
        QVERIFY(garden.client.reaches("CardsView"));
        QCOMPARE(garden.room->currentGroup()->groupId(), 901);
    }

    void editorKeepsItsNameThroughAReopeningAndAFailure()
    {
        Garden garden;
        // Opened, left and opened again before the clock moves. Any clearing left over from goBack
        // comes due within the second below and must not take the space from the reopened editor.
        garden.wall.addNewSpace();
        garden.editor.goBack();
        garden.wall.addNewSpace();
        fake<FakeClock>().advance(1s);
        QVERIFY(garden.editor.space());

        // Loses one request; the attempt after it gets through.
        garden.service.drop("AddGroup");
        garden.saveSpaceAs(" Bees ");
        garden.editor.saveSpace(); // an impatient second tap
        QVERIFY(garden.client.showsToast(localeText("Command.fail.connectionIssue")));
        QCOMPARE(garden.client.view(), "EditSpaceView");

        garden.editor.saveSpace();
        QVERIFY(garden.client.reaches("CardsView"));
        // The lost request and the later retry make two. The second tap sent nothing, because a
        // save was already under way.
        QCOMPARE(garden.service.requests("AddGroup").size(), 2);
        // The name goes out with its outer spaces, unchanged by the failure in between.
        QCOMPARE(garden.service.requests("AddGroup").last()["NameGroup"], " Bees ");
    }

    void lateRepliesGoToTheRoomThatAsked()
    {
        Garden garden;
        // Three kinds of request are held back, all sent while the garden is open: loading
        // members, opening a one-to-one space and creating a space.
        const QStringList operations{"GetMembersListForRoom_Group", "CreateSpaceOneonOne", "AddGroup"};
        for (const QString &operation : operations)
            garden.service.stall(operation);
        garden.wall.loadUsers();
        garden.wall.createOneToOneSpace(userOf(garden.service.account(demo::people::ana)).get());
        garden.wall.addNewSpace();
        garden.saveSpaceAs("Bees");

        // The user moves on to another room before any of the replies arrives, first out of the
        // editor and then off the wall.
        garden.editor.goBack();
        garden.wall.goBack();
        const auto chess = garden.open(demo::rooms::chess);
        const int chessSpaces = chess->groups().count();
        // Opens a further view, so that a late reply which wrongly navigated would be noticed at
        // the end.
        garden.wall.inviteUsersToSpace();

        // Lets the held replies through. The wait ends once the garden shows the effects of all
        // three.
        garden.service.restore();
        QVERIFY(test::waitUntil([&] {
            return garden.room->usersCollection().count() == 12 && garden.space("Ana Ruiz")
                   && garden.space("Bees");
        }));
        // Either creation would normally make its space current. As the user has left, both spaces
        // are only added and the garden stays on its general group.
        QCOMPARE(garden.room->currentGroup(), garden.room->generalGroup());
        // The chess room, open when the replies came, gains no spaces or members and keeps its
        // current group.
        QCOMPARE(chess->groups().count(), chessSpaces);
        QCOMPARE(chess->currentGroup(), chess->generalGroup());
        QVERIFY(chess->usersCollection().isEmpty());
        QCOMPARE(garden.client.view(), "InviteUsersView");
    }

    void membersMergeByIdAndAFailedChangeLeavesThemAsTheyWere()
    {
        Garden garden;
        const auto answer = [&](const QJsonArray &members) {
            garden.service.answer("GetMembersListForRoom_Group", QJsonDocument(members).toJson());
        };
        // Reads the members afresh on each call, so it can be polled while a reply is on its way.
        const auto namesOf = [&] {
            QStringList names;
            for (const auto &member : garden.room->usersInSpace().items())
                names << member->name();
            return names;
        };

        // Id 7 comes twice: the first entry stays and "Ana again" is dropped, which leaves Ana and
        // Ben.
        answer({rows::user({.id = 7, .name = "Ana"}), rows::user({.id = 8, .name = "Ben"}),
                rows::user({.id = 7, .name = "Ana again"})});
        garden.wall.loadUsers();
        QVERIFY(test::waitUntil([&] { return namesOf() == QStringList{"Ana", "Ben"}; }));
        const auto ana = garden.room->usersInSpace().at(0);

        // The next reply renames member 7 and leaves out 8. Ben goes, and the object held in ana
        // takes the new name instead of being replaced.
        answer({rows::user({.id = 7, .name = "Ana Ruiz"})});
        garden.wall.loadUsers();
        QVERIFY(test::waitUntil([&] { return namesOf() == QStringList{"Ana Ruiz"}; }));
        QCOMPARE(garden.room->usersInSpace().at(0), ana);

        garden.service.drop("JoinToSpace");
        garden.wall.changeUserSpaceStatus(ana.get());
        QVERIFY(garden.client.showsToast(localeText("Command.fail.connectionIssue")));
        // Still two loads: the failed change neither fetched the members again nor altered the
        // list.
        QCOMPARE(garden.service.requests("GetMembersListForRoom_Group").size(), 2);
        QCOMPARE(namesOf(), QStringList{"Ana Ruiz"});
    }

    void oneToOneSpaceShowsTheCardsOfItsReply_data()
    {
        QTest::addColumn<int>("cardCount");
        QTest::addColumn<bool>("isFullHistoryLoaded");
        // A page holds 20 cards. With 19 there can be nothing older, so the history counts as
        // complete; with exactly 20 there may be more.
        QTest::newRow("less than a page") << 19 << true;
        QTest::newRow("a page") << 20 << false;
    }

    void oneToOneSpaceShowsTheCardsOfItsReply()
    {
        QFETCH(int, cardCount);
        Garden garden;
        QJsonArray cards;
        for (int id = 1; id <= cardCount; ++id)
            cards << rows::card({.id = id});
        // The groupID says which of the sent spaces to open, and the cards belong to that one.
        const QJsonObject reply{{"groupID", 900},
                                {"Spaces", QJsonArray{rows::space(), rows::space({.id = 900})}},
                                {"Cards", cards}};
        garden.service.answer("CreateSpaceOneonOne", QJsonDocument(reply).toJson());

        garden.wall.createOneToOneSpace(rows::as<UserVO>(rows::user()).get());
        QVERIFY(test::waitUntil([&] { return garden.room->currentGroup()->groupId() == 900; }));
        // The room ends up with the two spaces of the reply, not with these added to its earlier
        // ones.
        QCOMPARE(garden.room->groups().count(), 2);
        QCOMPARE(garden.room->currentGroup()->wallMessages().count(), cardCount);
        QTEST(garden.room->currentGroup()->isFullHistoryLoaded(), "isFullHistoryLoaded");
    }

    void oneToOneReplyWithoutItsSpaceChangesNothing()
    {
        Garden garden;
        // The id 900 has no entry in the list, so the reply is treated as a failure. Its empty
        // list must not wipe the spaces the room already has.
        garden.service.answer("CreateSpaceOneonOne", R"({"groupID": 900, "Spaces": []})");
        garden.wall.createOneToOneSpace(rows::as<UserVO>(rows::user()).get());
        QVERIFY(garden.client.showsToast(localeText("Command.fail.connectionIssue")));
        QVERIFY(garden.space(demo::spaces::tools));
    }

    void addressesGoOutAsTypedOnceNoneIsBad()
    {
        Garden garden;
        InviteUserStateVO &invitation = *WallModel::instance().inviteUserStateVO();
        SendByEmailStateVO &email = *WallModel::instance().sendByEmailStateVO();
        garden.wall.inviteUsersToSpace();
        invitation.sendByEmail();
        QVERIFY(garden.client.reaches("SendByEmailView"));
        // Sends what the field holds after the text is set, so a change made by the field itself
        // would show up in the request.
        const auto sendAs = [&](const QString &text) {
            email.setEmailsList(text);
            email.inviteUsers(email.emailsList());
        };

        // An empty text sends nothing, which the count of requests further down confirms.
        sendAs("");
        // One bad address holds back the good one too. The message names just "sara@example",
        // whose domain has no dot.
        sendAs("ben@example.org, sara@example");
        QCOMPARE(PopupUtil::currentPopup()->message(),
                 localeText("SendByEmailView.invalidEmail", {"sara@example"}));
        PopupUtil::currentPopup()->ok();
        QCOMPARE(email.emailsList(), "ben@example.org, sara@example");
        QCOMPARE(garden.client.view(), "SendByEmailView");

        garden.service.drop("new_invitetoroom");
        // Semicolons, line breaks and outer spaces are accepted as well as commas. The text is
        // split for checking only and is sent as it was typed.
        sendAs(" ben@example.org;\n sara@example.org ");
        QVERIFY(garden.client.showsToast(localeText("Command.fail.connectionIssue")));
        QCOMPARE(email.emailsList(), " ben@example.org;\n sara@example.org ");

        email.inviteUsers(email.emailsList());
        QVERIFY(garden.client.reaches("InviteUsersView"));
        const auto sent = garden.service.requests("new_invitetoroom");
        // The lost request and its repetition; neither the empty text nor the list with the bad
        // address was sent.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.last()["emails"], " ben@example.org;\n sara@example.org ");
        // After a successful invitation the form opens empty again.
        invitation.sendByEmail();
        QCOMPARE(email.emailsList(), "");
    }

    void contactsAreSentInTheOrderOfTheirChoosing()
    {
        Garden garden;
        InviteUserStateVO &invitation = *WallModel::instance().inviteUserStateVO();
        InviteFromContactsStateVO &contacts = *WallModel::instance().inviteFromContactsStateVO();
        fake<FakeAddressBook>().records = {contact("Ben", "ben@example.org"), contact("Hugo"),
                                           contact("Sara", "sara@example.org"),
                                           contact("Yael", "yael@example.org")};
        garden.wall.inviteUsersToSpace();
        invitation.inviteUsersFromContacts();
        // Row 2 adds Sara, 3 adds Yael, 1 is Hugo, who has no address to add, 0 adds Ben, and the
        // second 3 takes Yael off again. Sara stays ahead of Ben although her row comes later.
        for (const int row : {2, 3, 1, 0, 3})
            contacts.toggle(contacts.dataProvider().at(row).get());
        QCOMPARE(contacts.selectedEmails(), "sara@example.org, ben@example.org");

        fake<FakeAddressBook>().checkContacts(1);
        QCOMPARE(contacts.selectedEmails(), "sara@example.org, ben@example.org");

        // Leaving drops the choice, so the reopened view starts with nobody selected.
        contacts.goBack();
        invitation.inviteUsersFromContacts();
        QCOMPARE(contacts.selectedEmails(), "");
        QCOMPARE(fake<FakeGoogleAnalytics>().screenViews.last(), "INVITE_FROM_CONTACTS_VIEW");
    }
};

KAMRO_TEST(SpacesTest)
#include "SpacesTest.moc"
