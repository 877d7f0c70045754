/*
 * Takes the list of rooms through a user's dealings with it: making, renaming, joining, leaving
 * and reloading rooms, and following links and pushes into them. The helpers at the top bring a
 * fresh client to a known screen, and the tests go on from there. Most outcomes are checked on
 * both sides, by what the screen shows and by the requests that the demo service has received.
 * Replies are stalled or dropped, and the clock moved on, to bring about failures that a user
 * would meet on a poor connection.
 */
#include "controller/utils/PopupUtil.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LocaleModel.h"
#include "support/FakeClock.h"
#include "support/FakePush.h"
#include "support/app/ClientProcess.h"
#include "support/view/Journey.h"

using namespace std::chrono_literals;

namespace {

// Stores a sign-in before the client starts, so that it opens on the list without passing through
// the login. To be called once, on a journey that has not started yet.
void openRoomsList(Journey &journey)
{
    journey.storeSignIn();
    journey.start();
    QVERIFY(journey.reaches("RoomsView"));
}

// Waits for the view and then for it to come to rest, so that the next tap does not land on a
// screen that is still moving.
void opens(Journey &journey, const QString &view)
{
    QVERIFY(journey.reaches(view));
    journey.settle();
}

void openJoinScreen(Journey &journey)
{
    openRoomsList(journey);
    journey.tap("forceShowGroupMenu");
    journey.tap("goToJoinRoom");
    opens(journey, "JoinRoomView");
}

// The "cancel" entry serves as the sign that the menu is open. Which other entries it has depends
// on whose room it is.
void openMenuOf(Journey &journey, const QString &room)
{
    journey.longPress("=" + room);
    QVERIFY(journey.sees("cancel"));
}

// Asks the service, not the client. A name that it does not know makes room() throw, which is
// turned into false here.
bool hasRoom(demo::DemoService &service, const QString &name)
{
    try {
        service.room(name);
        return true;
    } catch (const std::runtime_error &) {
        return false;
    }
}

// A screen that a user writes on, and how they reach it from the start.
struct Editor
{
    // Takes a journey that has not started through the sign-in and on to the editor. It ends with
    // the tap that opens the editor, so the caller still has to wait for `view`.
    std::function<void(Journey &)> open;
    QString view;
    // The input that is typed in, and whose text must survive when the user chooses to stay.
    QString field;
};

void inGarden(Journey &journey)
{
    openRoomsList(journey);
    journey.tap(QString("=") + demo::rooms::garden);
    opens(journey, "CardsView");
}

// The keys are the values of the "editor" column in the rows of the test of links below. A key
// that is missing here would give an Editor with an empty `open`, and calling that throws.
const QMap<QString, Editor> &editors()
{
    static const QMap<QString, Editor> editors{
        {"a new note",
         {[](Journey &journey) {
              inGarden(journey);
              journey.tap("cardActions/addNoteInited");
          },
          "EditCardView", "description"}},
        {"a card's text",
         {[](Journey &journey) {
              inGarden(journey);
              journey.longPress(QString("=") + demo::cards::text);
              journey.tap("editCard");
          },
          "EditCardView", "description"}},
        {"a room",
         {[](Journey &journey) {
              openRoomsList(journey);
              openMenuOf(journey, demo::rooms::garden);
              journey.tap("editRoom");
          },
          "EditRoomView", "kamroName"}},
        {"a comment",
         {[](Journey &journey) {
              inGarden(journey);
              journey.tap(QString("=") + demo::cards::poll);
              // The comment hangs on the card of the poll, so the card's details must be open
              // before it can be pressed.
              QVERIFY(journey.reaches("CardDetailsView"));
              journey.longPress("=I can bring the seedlings.");
              journey.tap("editComment");
          },
          "EditTextCommentView", "description"}},
        {"a new space",
         {[](Journey &journey) {
              inGarden(journey);
              journey.tap("isMenuOpened");
              journey.tap("addNewSpace");
          },
          "EditSpaceView", "groupName"}},
    };
    return editors;
}

} // namespace

class RoomsJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void createsRenamesAndRemovesARoom()
    {
        demo::DemoService service;
        Journey journey(service);
        openRoomsList(journey);
        journey.screenshot("RoomsView");

        journey.tap("forceShowGroupMenu");
        journey.tap("addRoom");
        opens(journey, "EditRoomView");
        journey.fill("kamroName", "Seed swap");
        // A room needs a category as well as a name: saving without one brings up an alert.
        journey.tap("selectedCategory");
        journey.screenshot("CategoriesCallout");
        journey.tap("category");
        journey.screenshot("EditRoomView");
        journey.tap("saveRoom");
        QVERIFY(journey.reaches("RoomsView"));
        QVERIFY(journey.sees("=Seed swap"));
        QVERIFY(hasRoom(service, "Seed swap"));

        openMenuOf(journey, "Seed swap");
        // The user has made this room, so the menu offers to remove it and not to leave it. A room
        // joined by code has it the other way round.
        QVERIFY(journey.seesNo("leaveRoom"));
        journey.screenshot("RoomsMenuCallout");
        journey.tap("editRoom");
        opens(journey, "EditRoomView");
        QCOMPARE(journey.value("kamroName", "text"), "Seed swap");
        // The Return at the end saves the room, where the first save went through the button, so
        // both ways are covered.
        journey.fill("kamroName", "Seed and plant swap\n");
        QVERIFY(journey.reaches("RoomsView"));
        QVERIFY(journey.sees("=Seed and plant swap"));

        openMenuOf(journey, "Seed and plant swap");
        journey.tap("removeRoom");
        journey.tap("ok");
        QVERIFY(journey.showsToast(localeText("Command.roomDeleted")));
        QVERIFY(journey.seesNo("=Seed and plant swap"));
        QVERIFY(!hasRoom(service, "Seed and plant swap"));
    }

    // The service makes the room while the client has given up on it: saving again finds it, and makes no
    // second one.
    void aRoomWhoseReplyNeverCameIsMadeOnce()
    {
        demo::DemoService service;
        Journey journey(service);
        openRoomsList(journey);
        journey.tap("forceShowGroupMenu");
        journey.tap("addRoom");
        opens(journey, "EditRoomView");
        journey.fill("kamroName", "Seed swap");
        journey.tap("selectedCategory");
        journey.tap("category");

        // Holds back the replies to all the operations, so the request arrives but the client
        // hears nothing.
        service.stall({}, demo::Calls::All);
        journey.tap("saveRoom");
        // The clock may move only once the request has reached the service. Otherwise the client
        // could give up on a room that was never asked for.
        QVERIFY(journey.waitUntil([&] { return service.requests("AddNewKamro").size() == 1; }));
        // Moves the fake clock past the client's patience, so the failure comes without 20 seconds
        // of real waiting.
        fake<FakeClock>().advance(20s);
        QVERIFY(journey.showsToast(localeText("Command.fail.connectionIssue")));
        QCOMPARE(journey.value("kamroName", "text"), "Seed swap");
        service.release({});
        // The second save must not start while the client is still busy with the first.
        QVERIFY(journey.waitUntil([] { return !ApplicationModel::instance().isAppBusy(); }));

        journey.tap("saveRoom");
        QVERIFY(journey.reaches("RoomsView"));
        journey.settle();
        QCOMPARE(journey.items("=Seed swap").size(), 1);
        // Still the one request from before the failure: the second save has not asked for a room
        // again, and the list shows the room once.
        QCOMPARE(service.requests("AddNewKamro").size(), 1);
    }

    // A name of blanks, or of what draws as nothing, is no name, for a new room as for one renamed; what was
    // typed stays to be mended.
    void aBlankNameIsRefusedWhenCreatingAndWhenRenaming()
    {
        demo::DemoService service;
        Journey journey(service);
        openRoomsList(journey);
        // Tries four names in the editor that is open and expects the alert for each, with the
        // text kept and no request sent. Beside plain blanks there are a zero-width space, Hangul
        // fillers and Braille blanks, which Unicode does not count as white space, so trimming
        // alone would let them through.
        const auto refused = [&](const QString &operation) {
            for (const QString name : {"   ", "\u200B", "\u3164\u3164", "\u2800 \u2800"}) {
                journey.fill("kamroName", name);
                journey.tap("saveRoom");
                QVERIFY(journey.sees("=" + localeText("EditRoomView.emptyKamroName")));
                journey.screenshot("EditRoomView-blankName");
                journey.tap("ok");
                QCOMPARE(journey.value("kamroName", "text"), name);
                QCOMPARE(journey.view(), "EditRoomView");
                QVERIFY(service.requests(operation).isEmpty());
            }
        };

        journey.tap("forceShowGroupMenu");
        journey.tap("addRoom");
        opens(journey, "EditRoomView");
        // The category is chosen first, so that the name is the only thing left to refuse.
        journey.tap("selectedCategory");
        journey.tap("category");
        refused("AddNewKamro");
        journey.fill("kamroName", "Seed swap");
        journey.tap("saveRoom");
        QVERIFY(journey.reaches("RoomsView"));
        QVERIFY(journey.sees("=Seed swap"));

        openMenuOf(journey, "Seed swap");
        journey.tap("editRoom");
        opens(journey, "EditRoomView");
        refused("EditRoom");
        // The room still goes by its old name on the service after the four refused renames.
        QVERIFY(hasRoom(service, "Seed swap"));
    }

    void joinsByCodeAfterAWrongOneAndLeaves()
    {
        demo::DemoService service;
        Journey journey(service);
        openJoinScreen(journey);
        journey.fill("joinRoomCode", "314159\n");
        QVERIFY(journey.showsToast(localeText("Command.wrongCodeAlert")));
        // The wrong code stays in the input to be corrected.
        QCOMPARE(journey.value("joinRoomCode", "text"), "314159");
        journey.screenshot("JoinRoomView");

        // A room load lost after the join leaves the user here, but in the room all the same.
        service.drop("New_GetRoomOne");
        journey.fill("joinRoomCode", demo::rooms::joinCode);
        journey.tap("joinRoom");
        // The screen is JoinRoomView before and after the lost reply, so waiting for the view
        // alone would pass at once. Waiting for the request makes sure that the join has been
        // through.
        QVERIFY(journey.waitUntil([&] { return !service.requests("New_GetRoomOne").isEmpty(); }));
        opens(journey, "JoinRoomView");
        journey.tap("goBack");
        QVERIFY(journey.reaches("RoomsView"));
        QVERIFY(journey.sees(QString("=") + demo::rooms::toJoin));

        // Someone else's room is only left, and only once the user confirms it.
        openMenuOf(journey, demo::rooms::toJoin);
        QVERIFY(journey.seesNo("editRoom"));
        QVERIFY(journey.seesNo("removeRoom"));
        journey.tap("leaveRoom");
        journey.tap("cancel");
        // Choosing to leave and then cancelling must send nothing, which is why the count further
        // down is 1 and not 2.
        QVERIFY(service.requests("UnRegisterToGroup").isEmpty());

        openMenuOf(journey, demo::rooms::toJoin);
        journey.tap("leaveRoom");
        journey.tap("ok");
        QVERIFY(journey.seesNo(QString("=") + demo::rooms::toJoin));
        QCOMPARE(service.requests("UnRegisterToGroup").size(), 1);
        // Leaving one room must not take another one off the list.
        QVERIFY(journey.sees(QString("=") + demo::rooms::chess));
    }

    // However the code is sent, one join goes out until its reply, and one wall opens.
    void joinsOnceWhateverIsPressed()
    {
        demo::DemoService service;
        Journey journey(service);
        openJoinScreen(journey);
        journey.fill("joinRoomCode", demo::rooms::joinCode);
        // Forgets what the start of the client has sent, so the counts below belong to the two
        // presses alone.
        service.clearRequests();

        // The second press follows the first without waiting for the wall, which is what an
        // impatient user does.
        journey.press(Qt::Key_Return, Qt::ControlModifier);
        journey.press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(journey.reaches("CardsView"));
        // Gives a second join or a second load the time to show up before the requests are
        // counted.
        journey.settle();
        for (const char *operation : {"joinaroom", "New_GetRoomOne", "GetCards"})
            QCOMPARE(service.requests(operation).size(), 1);
    }

    void aLongPullReloadsTheRooms()
    {
        demo::DemoService service;
        Journey journey(service);
        openRoomsList(journey);
        service.clearRequests();

        // A pull of 80 pixels is too short to reload and one of 400 is long enough. The first is
        // left to settle, so that a request it caused by mistake would be seen.
        journey.drag("roomsList", {0, 80});
        journey.settle();
        QVERIFY(service.requests("GetRooms").isEmpty());

        // With the reply held back, the client stays busy long enough for the check below to see
        // it.
        service.stall("GetRooms");
        journey.drag("roomsList", {0, 400});
        QVERIFY(journey.waitUntil([&] { return service.requests("GetRooms").size() == 1; }));
        QVERIFY(ApplicationModel::instance().isAppBusy());
        service.release("GetRooms");
        QVERIFY(journey.reaches("RoomsView"));
    }

    // The spinner lies over everything: an alert that comes while it shows takes no tap and no key until it
    // goes.
    void whileBusyNoPopUpTakesATapOrAKey()
    {
        demo::DemoService service;
        Journey journey(service);
        openRoomsList(journey);
        service.stall("GetRooms");
        journey.drag("roomsList", {0, 400});
        QVERIFY(journey.waitUntil([] { return ApplicationModel::instance().isAppBusy(); }));
        // Raised straight from the test, as no tap could get through the spinner to cause it.
        PopupUtil::showAlert("The file was not found.");
        QVERIFY(journey.sees("ok"));
        journey.settle();

        // The click goes to the window at the centre of the button, so it reaches whatever lies on
        // top there, as a finger would.
        const QPointF ok = journey.item("ok")->mapToScene(journey.item("ok")->boundingRect().center());
        QTest::mouseClick(&journey.window(), Qt::LeftButton, {}, ok.toPoint());
        // Tab, Return, Space and Ctrl+Return might press the button of the alert; Escape, Alt+Left
        // and the mouse's back button might dismiss it. If one of them got through, the alert
        // would be gone from the list of pop-ups.
        for (const auto &[key, modifiers] : std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
                 {Qt::Key_Tab, {}},
                 {Qt::Key_Return, {}},
                 {Qt::Key_Space, {}},
                 {Qt::Key_Return, Qt::ControlModifier},
                 {Qt::Key_Escape, {}},
                 {Qt::Key_Left, Qt::AltModifier}})
            journey.press(key, modifiers);
        QTest::mouseClick(&journey.window(), Qt::BackButton, {}, ok.toPoint());
        QVERIFY(journey.sees("ok"));
        QCOMPARE(PopupUtil::popupsList().count(), 1);

        service.release("GetRooms");
        QVERIFY(journey.waitUntil([] { return !ApplicationModel::instance().isAppBusy(); }));
        // The same alert works as soon as the spinner has gone, so it was held back and not
        // broken.
        journey.tap("ok");
        QVERIFY(journey.seesNo("ok"));
        QCOMPARE(journey.view(), "RoomsView");
    }

    // An empty `after` means that nobody signs in later, and an empty `refusal` that the room
    // should open. `linked` is the name of a room, or the text of a card where the row is a push.
    void aLinkToTheRunningClientOpensItsRoomAndNoOther_data()
    {
        QTest::addColumn<QString>("before"); // who is signed in as the client starts, if anybody
        QTest::addColumn<bool>("signsOut");  // before it comes
        QTest::addColumn<bool>("isPush");    // a push to the card, tapped, in place of a link to the room
        QTest::addColumn<QString>("linked");
        QTest::addColumn<QString>("after"); // who signs in then, if anybody
        QTest::addColumn<QString>("refusal");
        const QString maya = demo::people::maya;
        QTest::newRow("signed in") << maya << false << false << demo::rooms::physics << ""
                                   << "";
        QTest::newRow("signed out, until the sign-in")
            << "" << false << false << demo::rooms::physics << maya << "";
        QTest::newRow("a room of others") << maya << false << false << demo::rooms::toJoin << ""
                                          << "You are not a member of this room.";
        // Hers, tapped once she has signed out, and the next account to sign in.
        QTest::newRow("a push of the last account")
            << maya << true << true << demo::cards::text << demo::people::omar << "";
    }

    // A link that comes while the client runs opens its room at once, or as soon as somebody signs in; a
    // room that the user taps afterwards is the one that opens. A push is meant for its account alone.
    void aLinkToTheRunningClientOpensItsRoomAndNoOther()
    {
        QFETCH(QString, before);
        QFETCH(bool, signsOut);
        QFETCH(bool, isPush);
        QFETCH(QString, linked);
        QFETCH(QString, after);
        QFETCH(QString, refusal);
        demo::DemoService service;
        Journey journey(service);
        if (!before.isEmpty())
            journey.storeSignIn(before);
        journey.start();
        if (!before.isEmpty())
            QVERIFY(journey.reaches("RoomsView"));
        // Signs the first account out while the client keeps running, so that anything it
        // remembers of that account is put to the test.
        if (signsOut) {
            journey.tap("isMenuOpened");
            journey.tap("logout");
            QVERIFY(journey.reaches("LoginView"));
        }

        if (isPush)
            emit fake<FakePush>().broughtToForeground(Journey::pushFor(service.card(linked)));
        else
            journey.openLink(ClientProcess::linkTo(service.room(linked)));
        if (!after.isEmpty()) {
            // A client started without a sign-in has yet to go to the login, while one that has
            // just signed out is there already.
            if (journey.view() != "LoginView")
                journey.tap("goToLogin");
            journey.fill("email", after + "\n");
            journey.type(QString(demo::people::password) + "\n");
        }
        if (isPush) {
            QVERIFY(journey.reaches("RoomsView"));
            // The push was for the account that has signed out. The next one gets its list of
            // rooms, and no comments of the card are asked for.
            QCOMPARE(service.requests("Multi_First_getComments").size(), 0);
        } else if (refusal.isEmpty()) {
            QVERIFY(journey.reaches("CardsView"));
            journey.settle();
            QCOMPARE(journey.value("title", "text"), linked);
            journey.tap("goBack");
        } else {
            QVERIFY(journey.showsToast(refusal));
            journey.screenshot("RefusedLink");
        }
        QVERIFY(journey.reaches("RoomsView"));

        // Whatever became of the link, a room tapped now must be the one that opens. A link still
        // waiting to be followed would show here as the wrong title or as a last request for the
        // cards of another room.
        journey.tap(QString("=") + demo::rooms::chess);
        QVERIFY(journey.reaches("CardsView"));
        journey.settle();
        QCOMPARE(journey.value("title", "text"), demo::rooms::chess);
        QCOMPARE(service.requests("GetCards").last()["CourseKey"], service.room(demo::rooms::chess).key);
    }

    // A row with an empty `typed` leaves the editor as it opened, and there the link must not ask.
    // The rows with text cover the five editors.
    void aLinkAsksBeforeItLeavesUnsavedWork_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("typed"); // nothing, for an editor left as it opened
        QTest::newRow("a new note") << "a new note"
                                    << "Bring gloves on Sunday";
        QTest::newRow("a card's text changed") << "a card's text"
                                               << "Site visit moved to Friday";
        QTest::newRow("a room renamed") << "a room"
                                        << "Community garden club";
        QTest::newRow("a comment changed") << "a comment"
                                           << "I can bring the seedlings and the trays.";
        QTest::newRow("a new space named") << "a new space"
                                           << "גינת ירק";
        QTest::newRow("an empty note") << "a new note"
                                       << "";
        QTest::newRow("a card as it was") << "a card's text"
                                          << "";
        QTest::newRow("a comment as it was") << "a comment"
                                             << "";
    }

    // A link that comes while the user writes asks, as the way back does, before it leaves what they wrote:
    // staying keeps the editor as it was, and only the newest link of those that come meanwhile opens. With
    // nothing written, it opens at once.
    void aLinkAsksBeforeItLeavesUnsavedWork()
    {
        QFETCH(QString, editor);
        QFETCH(QString, typed);
        const Editor &writing = editors()[editor];
        demo::DemoService service;
        Journey journey(service);
        writing.open(journey);
        opens(journey, writing.view);
        if (!typed.isEmpty())
            journey.fill(writing.field, typed);
        // Read back from the input, so that the comparison after "cancel" is with what was really
        // on the screen.
        const QString shown = journey.value(writing.field, "text").toString();
        const QString question = "=" + localeText("EditRoomView.backQuestion");
        const auto linkTo = [&](const char *room) {
            journey.openLink(ClientProcess::linkTo(service.room(room)));
        };

        // Followed by "cancel" where something was typed. That answer must drop this link, not
        // keep it for later.
        linkTo(demo::rooms::physics);
        if (!typed.isEmpty()) {
            QVERIFY(journey.sees(question));
            journey.screenshot("LinkOverUnsavedWork");
            journey.tap("cancel");
            QVERIFY(journey.seesNo(question));
            QCOMPARE(journey.view(), writing.view);
            QCOMPARE(journey.value(writing.field, "text").toString(), shown);

            // Two links come while one question is open: first to chess, then to physics. The
            // second must not stack another question on the first, so there is one pop-up, and
            // "ok" has to lead to physics. Had the older link won, the title would be that of
            // chess.
            linkTo(demo::rooms::chess);
            QVERIFY(journey.sees(question));
            linkTo(demo::rooms::physics);
            QVERIFY(journey.sees(question));
            QCOMPARE(PopupUtil::popupsList().count(), 1);
            journey.tap("ok");
        }
        QVERIFY(journey.reaches("CardsView"));
        journey.settle();
        QCOMPARE(journey.value("title", "text"), demo::rooms::physics);
        QVERIFY(PopupUtil::popupsList().isEmpty());
    }

    void theBackKeyShutsTheSideMenuAndThenLeaves()
    {
        demo::DemoService service;
        Journey journey(service);
        openRoomsList(journey);

        journey.tap("isMenuOpened");
        QVERIFY(journey.sees("logout"));
        // The first press may only close the menu; the flags show that the application has not
        // been left as well.
        journey.pressBack();
        QVERIFY(journey.seesNo("logout"));
        QVERIFY(!fake<FakeRuntime>().isInBackground && !fake<FakeRuntime>().hasQuit);

        // An Android phone keeps the application in the background; an iPhone has no way to.
        journey.pressBack();
        // The two checks are opposites, so exactly one flag is set: the background elsewhere,
        // quitting on iOS.
        QCOMPARE(fake<FakeRuntime>().isInBackground, !Journey::isIos());
        QCOMPARE(fake<FakeRuntime>().hasQuit, Journey::isIos());
        QCOMPARE(journey.view(), "RoomsView");
    }

    // The first three rows differ in how the menu is closed, the last in how it is opened.
    void theLongPressMenuLeavesAddingABlankRoom_data()
    {
        QTest::addColumn<QString>("dismissal");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("a press outside") << "outside";
        QTest::newRow("the back key") << "back";
        QTest::newRow("a right click opens it too") << "right click";
    }

    // Opens the menu of an existing room, dismisses it, and then adds a new room. The menu has
    // singled out a room, and none of that may carry over: the new room must start blank and must
    // not be saved over the old one.
    void theLongPressMenuLeavesAddingABlankRoom()
    {
        QFETCH(QString, dismissal);
        demo::DemoService service;
        Journey journey(service);
        openRoomsList(journey);

        if (dismissal == "right click") {
            journey.rightClick(QString("=") + demo::rooms::bridge);
            QVERIFY(journey.sees("cancel"));
            journey.press(Qt::Key_Escape);
        } else {
            openMenuOf(journey, demo::rooms::bridge);
        }
        // The row of the right click matches none of these, as Escape has closed its menu already.
        // The press outside lands 6 pixels in from the lower left corner of the window, clear of
        // the menu.
        if (dismissal == "cancel")
            journey.tap("cancel");
        else if (dismissal == "outside")
            QTest::mouseClick(&journey.window(), Qt::LeftButton, {},
                              QPoint(6, journey.window().height() - 6));
        else if (dismissal == "back")
            journey.pressBack();
        QVERIFY(journey.seesNo("cancel"));
        QCOMPARE(journey.view(), "RoomsView");

        journey.tap("forceShowGroupMenu");
        journey.tap("addRoom");
        opens(journey, "EditRoomView");
        // Would show the name of the room whose menu was opened, had the editor taken it for the
        // one to edit.
        QCOMPARE(journey.value("kamroName", "text"), "");
        journey.fill("kamroName", "Compost rota\n");
        // Return saves with a name but no category, which is refused with an alert of its own, and
        // the name stays.
        QVERIFY(journey.sees("=" + localeText("EditRoomView.emptyKamroCategory")));
        journey.tap("ok");
        QCOMPARE(journey.value("kamroName", "text"), "Compost rota");
        journey.tap("selectedCategory");
        journey.tap("category");
        journey.tap("saveRoom");
        QVERIFY(journey.reaches("RoomsView"));
        QVERIFY(journey.sees("=Compost rota"));
        QVERIFY(journey.sees(QString("=") + demo::rooms::bridge));
        // The room was saved as a new one: no request to change an existing room went out, and the
        // one from the menu is still on the list.
        QVERIFY(service.requests("EditRoom").isEmpty());
    }
};

KAMRO_TEST(RoomsJourneyTest)
#include "RoomsJourneyTest.moc"
