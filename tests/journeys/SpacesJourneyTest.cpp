/*
 * Walks through a room's spaces, members and invitations as a user would, checking both what the
 * screen shows and what the model and the demo service hold. Each test builds its own Garden,
 * which starts a journey in a room and keeps that room for later checks. Helpers open a panel from
 * the wall, so a test has to be back there before it calls them. Changes that reach the model with
 * a delay are waited for, not read at once.
 */
#include "controller/utils/CollectionUtil.h"
#include "model/model/LocaleModel.h"
#include "model/model/RoomsModel.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "support/FakeAddressBook.h"
#include "support/view/Journey.h"

namespace {

// Turns a text on screen into a step of an item path: "4" becomes "=4", as in
// "navigateToSpace/unread/=4".
QString text(const QString &shown)
{
    return "=" + shown;
}

// Maya, on the wall of her garden's main space.
struct Garden
{
    explicit Garden(const QString &name = demo::rooms::garden)
    {
        // The room is taken from the model's selection, so the journey must have entered it first.
        QVERIFY(journey.startInRoom(name));
        room = RoomsModel::selectedRoom();
    }

    std::shared_ptr<WallGroupVO> space(const QString &name) const
    {
        return CollectionUtil::getObjectById(room->groups(), name, &WallGroupVO::groupName);
    }

    // Waits for the model to switch before looking for the wall, because the wall of the space
    // being left is the same view and would pass at once. The current group is read anew in each
    // round, since switching replaces it.
    bool isIn(const QString &spaceName)
    {
        return journey.waitUntil([&] { return room->currentGroup()->groupName() == spaceName; })
               && journey.reaches("CardsView");
    }

    void openMenu()
    {
        journey.tap("isMenuOpened");
        QVERIFY(journey.sees("groupsList"));
    }

    // Rows are not in the item tree in the order in which they show, so a row's button is found by its text.
    void tapInRow(const QString &row, const QString &text, const QString &button)
    {
        // The click below goes to a fixed point, so rows still sliding or being rearranged have to
        // come to rest first.
        journey.settle();
        const auto rows = journey.items(row);
        const auto found =
            std::ranges::find(rows, QVariant(text), [](QQuickItem *row) { return row->property("text"); });
        QVERIFY(found != rows.end());
        // The search starts at the row that was found, because each row has a button of the same
        // name and a search from the window could hit another row's.
        const auto *target = (*found)->findChild<QQuickItem *>(button);
        QVERIFY(target && target->isVisible());
        // The centre is worked out in the button's own coordinates and then mapped to the
        // window's: for a button 40 wide and 20 high, the point 20, 10 is mapped.
        QTest::mouseClick(&journey.window(), Qt::LeftButton, {},
                          target->mapToScene({target->width() / 2, target->height() / 2}).toPoint());
    }

    void openMembers()
    {
        journey.tap("isUsersListOpened");
        QVERIFY(journey.sees("usersList/createOneToOneSpace"));
    }

    // The order of these members matters: the journey is built with the service, so the service
    // has to be constructed before it and destroyed after it.
    demo::DemoService service;
    Journey journey{service};
    std::shared_ptr<RoomVO> room;
};

} // namespace

class SpacesJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void switchesCreatesAndRenamesSpaces()
    {
        Garden garden;
        Journey &journey = garden.journey;
        garden.openMenu();
        QVERIFY(journey.sees("navigateToSpace/unread/=4"));
        QVERIFY(journey.sees("navigateToSpace/unread/=2"));
        journey.screenshot("SpacesMenu");
        journey.tap("navigateToSpace/" + text(demo::spaces::tools));
        QVERIFY(garden.isIn(demo::spaces::tools));

        garden.openMenu();
        journey.tap("addNewSpace");
        QVERIFY(journey.reaches("EditSpaceView"));
        // Saving without a name brings up a message and leaves the view open, so the name can
        // still be typed once the message is confirmed.
        journey.tap("saveSpace");
        QVERIFY(journey.sees(text(localeText("EditSpaceView.newGroupName"))));
        journey.tap("ok");
        const QString longName = "Seedlings, cuttings and everything else that waits in the greenhouse";
        journey.fill("groupName", longName);
        journey.screenshot("NewSpace");
        // Three Tabs go full circle: from the name to the back button, on to the save button and
        // to the name again.
        for (const QString &next : {"goBack", "saveSpace", "groupName"}) {
            journey.press(Qt::Key_Tab);
            QVERIFY(journey.item(next)->hasActiveFocus());
        }
        journey.tap("saveSpace");
        QVERIFY(garden.isIn(longName));

        garden.openMenu();
        // The new space is already the current one, so renaming it through its row must change the
        // name that isIn reads from the model.
        garden.tapInRow("navigateToSpace", longName, "changeSpace");
        QVERIFY(journey.reaches("EditSpaceView") && journey.sees("groupName"));
        QCOMPARE(journey.value("groupName", "text"), longName);
        journey.fill("groupName", "חממה");
        // Return in the name field saves, with no tap on the button.
        journey.press(Qt::Key_Return);
        QVERIFY(garden.isIn("חממה"));
        garden.openMenu();
        QVERIFY(journey.sees("navigateToSpace/" + text("חממה")));
        journey.resize(800, 1280);
        journey.screenshot("SpacesMenuTablet");

        // Starts from the open menu, yet back leads straight to the wall, not to the menu.
        journey.tap("editRoom");
        QVERIFY(journey.reaches("EditRoomView"));
        journey.pressBack();
        QVERIFY(journey.reaches("CardsView"));
    }

    // Each row gives the steps that open and shut something, then the view that one further Escape
    // should lead to.
    void escapeGoesBackOnceAPanelOrMenuHasShut_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("backTo");
        // From another space, back leads to the main one.
        QTest::newRow("a space picked")
            << QStringList{"isMenuOpened", "navigateToSpace/" + text(demo::spaces::tools)} << "CardsView";
        QTest::newRow("the spaces panel, shut by Escape")
            << QStringList{"isMenuOpened", "Escape"} << "RoomsView";
        QTest::newRow("the members panel, shut by Escape")
            << QStringList{"isUsersListOpened", "Escape"} << "RoomsView";
        QTest::newRow("the card menu, cancelled")
            << QStringList{"hold " + text(demo::cards::text), "cancel"} << "RoomsView";
    }

    // Opened by a tap, so that no control of the screen has the keyboard: however the panel or the menu
    // shuts, it leaves the keyboard to the screen, where Escape is the back key.
    void escapeGoesBackOnceAPanelOrMenuHasShut()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, backTo);
        Garden garden;
        Journey &journey = garden.journey;
        // A step is a key press, a long press or a tap. For "hold =abc" the first five characters
        // are cut off and "=abc" is held; whatever is neither this nor "Escape" is tapped as an
        // item path.
        for (const QString &step : steps) {
            if (step == "Escape")
                journey.press(Qt::Key_Escape);
            else if (step.startsWith("hold "))
                journey.longPress(step.sliced(5));
            else
                journey.tap(step);
        }
        // What was chosen in a panel happens once the panel has slid away.
        fake<FakeClock>().advance(1s);
        QVERIFY(journey.reaches("CardsView"));
        journey.settle();
        QVERIFY(journey.seesNo("groupsList") && journey.seesNo("usersList") && journey.seesNo("cancel"));
        // The main space has id 0. After picking another space the id is not 0 and the wall is
        // expected next, so both sides are true; in the other rows both are false.
        QCOMPARE(garden.room->currentGroup()->groupId() != 0, backTo == "CardsView");

        journey.press(Qt::Key_Escape);
        // Holds for all rows: from another space Escape has to switch to the main one, while in
        // the other rows the main space is current already. Only the view reached next tells the
        // two apart.
        QVERIFY(journey.waitUntil([&] { return garden.room->currentGroup()->groupId() == 0; }));
        QVERIFY(journey.reaches(backTo));
    }

    void addsAndRemovesMembersAndOpensAOneToOneSpace()
    {
        Garden garden;
        Journey &journey = garden.journey;
        garden.openMembers();
        // Everyone in the room belongs to its main space, so nobody is left to add and no row has
        // a button for adding or removing.
        QCOMPARE(garden.room->usersInSpace().count(), 12);
        QCOMPARE(garden.room->usersOutSpace().count(), 0);
        QVERIFY(journey.seesNo("changeUserSpaceStatus"));
        journey.pressBack();
        QVERIFY(journey.seesNo("usersList"));

        garden.openMenu();
        journey.tap("navigateToSpace/" + text(demo::spaces::budget));
        QVERIFY(garden.isIn(demo::spaces::budget));
        garden.openMembers();
        QVERIFY(journey.sees("createOneToOneSpace/admin"));
        QVERIFY(journey.seesNo("changeUserSpaceStatus"));
        journey.pressBack();

        garden.openMenu();
        journey.tap("navigateToSpace/" + text(demo::spaces::tools));
        QVERIFY(garden.isIn(demo::spaces::tools));
        garden.openMembers();
        // Asks for exactly one match, so someone listed twice does not pass as having been added.
        const auto isIn = [&](const QString &name) {
            return std::ranges::count(garden.room->usersInSpace().items(), name, &UserVO::name) == 1;
        };
        // The list is given time to fill after the switch, since the taps below need its rows.
        QVERIFY(journey.waitUntil([&] { return garden.room->usersInSpace().count() == 4; }));
        journey.screenshot("MembersPanel");
        // The same button removes a member and adds an outsider, depending on which list the
        // person is in. Each change is awaited before the next tap, as it moves the rows.
        garden.tapInRow("createOneToOneSpace", "Ana Ruiz", "changeUserSpaceStatus");
        QVERIFY(journey.waitUntil([&] { return !isIn("Ana Ruiz"); }));
        garden.tapInRow("createOneToOneSpace", "Priya Nair", "changeUserSpaceStatus");
        QVERIFY(journey.waitUntil([&] { return isIn("Priya Nair"); }));
        // One out and one in: 4 - 1 + 1 is 4 again, and the person removed now leads the list of
        // outsiders.
        QCOMPARE(garden.room->usersInSpace().count(), 4);
        QCOMPARE(garden.room->usersOutSpace().items().front()->name(), "Ana Ruiz");

        // The user's own row opens no dialog, as a space for two needs somebody else.
        journey.tap("usersList/=Maya Levin");
        QVERIFY(journey.seesNo("ok"));
        journey.tap("usersList/=Priya Nair");
        journey.screenshot("OneToOneDialog");
        journey.tap("cancel");
        QVERIFY(journey.sees("usersList"));
        // Cancelling must leave no trace at the service, not merely close the dialog.
        QVERIFY(garden.service.requests("CreateSpaceOneonOne").isEmpty());
        journey.tap("usersList/=Priya Nair");
        journey.tap("ok");
        // The space for two carries the other member's name, and opening it also shuts the panel.
        QVERIFY(garden.isIn("Priya Nair"));
        QVERIFY(journey.seesNo("usersList"));
    }

    void longNamesFitThePanels()
    {
        Garden society(demo::rooms::longName);
        Journey &journey = society.journey;
        society.openMenu();
        // This room's menu has no entry for editing the room, unlike the one in the garden.
        QVERIFY(journey.seesNo("editRoom"));
        journey.screenshot("SpacesMenuLongName");
        journey.pressBack();
        society.openMembers();
        journey.resize(800, 1280);
        journey.screenshot("MembersPanelTablet");
        journey.tap("inviteUsers");
        QVERIFY(journey.reaches("InviteUsersView"));
        journey.screenshot("InviteUsersTablet");
    }

    void invitesByCodeEmailAndContacts()
    {
        Garden garden;
        Journey &journey = garden.journey;
        garden.openMembers();
        journey.tap("inviteUsers");
        QVERIFY(journey.reaches("InviteUsersView") && journey.sees("inviteCode"));
        QCOMPARE(journey.value("inviteCode", "code"), garden.room->inviteCode());
        journey.screenshot("InviteUsers");
        journey.tap("copyInviteCode");
        QCOMPARE(fake<FakeRuntime>().clipboard, garden.room->inviteCode());
        // Checks the keyboard's way through the view from top to bottom, one Tab for each control.
        for (const QString &next : {"goBack", "copyInviteCode", "sendByEmail", "inviteUsersFromContacts"}) {
            journey.press(Qt::Key_Tab);
            QVERIFY(journey.item(next)->hasActiveFocus());
        }

        journey.tap("sendByEmail");
        QVERIFY(journey.reaches("SendByEmailView"));
        journey.fill("emailsList", "ben@example.org, hugo@example");
        journey.tap("inviteUsers");
        // The message names just the address that was turned down, not the valid one before it.
        QVERIFY(journey.sees(text(localeText("SendByEmailView.invalidEmail", {"hugo@example"}))));
        journey.tap("ok");
        // The text must survive the message, so that one wrong address does not cost the user the
        // whole list.
        QCOMPARE(journey.value("emailsList", "text"), "ben@example.org, hugo@example");
        journey.fill("emailsList", "ben@example.org, hugo@example.org");
        journey.screenshot("SendByEmail");
        journey.tap("inviteUsers");
        QVERIFY(journey.reaches("InviteUsersView"));
        QCOMPARE(garden.service.requests("new_invitetoroom").last()["emails"],
                 "ben@example.org, hugo@example.org");

        journey.tap("inviteUsersFromContacts");
        QVERIFY(journey.reaches("InviteUsersFromContactsView"));
        QVERIFY(journey.sees(text(localeText("InviteUsersFromContactsView.empty"))));
        journey.screenshot("ContactsEmpty");
        journey.pressBack();
        QVERIFY(journey.reaches("InviteUsersView"));

        // Filled only after the empty list was seen, so the view has to read the address book
        // again when it is next opened. The second record has no email on purpose.
        fake<FakeAddressBook>().records = {
            QJsonObject{{"compositename", "Ben Carter"}, {"email", "ben@example.org"}},
            QJsonObject{{"compositename", "Hugo Martin"}},
            QJsonObject{{"compositename", "יעל כהן"}, {"email", "yael@example.org"}},
        };
        journey.tap("inviteUsersFromContacts");
        // Tapped from the third record to the first. The request below holds the third one's
        // address and then the first one's: the order is that of the taps, and the contact without
        // an email adds neither an entry nor a stray comma.
        journey.tap(text("יעל כהן"));
        journey.tap(text("Hugo Martin"));
        journey.tap(text("Ben Carter"));
        journey.screenshot("Contacts");
        journey.tap("inviteUsersFromContacts");
        QVERIFY(journey.reaches("InviteUsersView"));
        QCOMPARE(garden.service.requests("new_invitetoroom").last()["emails"],
                 "yael@example.org, ben@example.org");
        // One step back from here reaches the wall, however many views were opened from this one
        // in between.
        journey.pressBack();
        QVERIFY(journey.reaches("CardsView"));
    }
};

KAMRO_TEST(SpacesJourneyTest)
#include "SpacesJourneyTest.moc"
