/*
 * Drives the client through a table of screens in one long session, then checks the texts of empty
 * lists in sessions of their own. A Tour holds the demo service and the journey that taps, while a
 * Visit says how a screen is entered, what else it opens and where the back key leads. The main
 * loop runs the visits in the order of the table, and a visit starts on the screen where the one
 * before ended, so rows cannot be moved or dropped freely. Along the way, screens, menus and
 * pop-ups are photographed and checked for gaps in keyboard use.
 */
#include "controller/AppViewNavigator.h"
#include "controller/mobileClient.h"
#include "controller/utils/CollectionUtil.h"
#include "model/consts/enums/AppViewType.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LocaleModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "support/FakeAddressBook.h"
#include "support/app/Pictures.h"
#include "support/view/Journey.h"

#include <set>

namespace {

// The leading "=" makes the journey look an item up by the text that it shows, not by its object
// name: "Seed swap" becomes "=Seed swap".
QString text(const QString &shown)
{
    return "=" + shown;
}

// Maya, who comes to the application for the first time, and the phone that she holds.
struct Tour
{
    // Takes a picture, or a video for a button that records one, through a toolbar's button.
    void pick(const QString &button)
    {
        // The file is queued before the tap, so that the fake picker already has its answer when
        // the button asks for one. The test is on the end of the name because the same buttons
        // occur with and without a path: both "cardActions/takeVideo" and "takeVideo" get the
        // film.
        fake<FakeMediaPicker>().queueFile(button.endsWith("takeVideo")
                                              ? pictures::file("walk.mp4", "not much of a film")
                                              : pictures::file("beds.jpg", pictures::jpeg({400, 300})));
        journey.tap(button);
    }

    // What every screen, menu and pop-up owes its user: the keyboard all round it, and a look on the phone
    // and on a tablet.
    void inspect(const QString &name)
    {
        // The pictures are taken before the keyboard check, so they exist even when that check
        // fails, and show the screen before the keyboard has moved anything on it.
        shoot(name);
        const QStringList gaps = journey.keyboardGaps();
        QVERIFY2(gaps.isEmpty(), qPrintable(name + ": " + gaps.join("; ")));
    }

    // Takes the picture at two window sizes and leaves the window at the phone's 360 by 640. For
    // "LoginView" the names end in "-LoginView-phone" and "-LoginView-tablet", after the name of
    // the device.
    void shoot(const QString &name)
    {
        const QString picture = Journey::device() + "-" + name;
        journey.screenshot(picture + "-phone");
        journey.resize(800, 1280);
        journey.screenshot(picture + "-tablet");
        // Back to the phone's size: without this, the taps and drags that follow would run on the
        // tablet's layout.
        journey.resize(360, 640);
    }

    // Opens a menu or a pop-up, looks at it and lets the back key close it, which leaves the screen as it
    // was.
    void openAndDismiss(const QString &name, const std::function<void()> &open, const QString &shown)
    {
        // Remembered before `open` runs, as the check at the end is that the back key closed just
        // the pop-up and did not leave the screen under it as well.
        const QString screen = journey.view();
        open();
        QVERIFY2(journey.sees(shown), qPrintable(name));
        inspect(name);
        journey.press(Qt::Key_Escape);
        // A QVERIFY2 that fails returns from this helper alone, not from the test. The caller
        // carries on until it asks QtTest whether the test has failed.
        QVERIFY2(journey.seesNo(shown), qPrintable(name + " stays after the back key"));
        QCOMPARE(journey.view(), screen);
    }

    // Finds a card of the selected room's general group by its text: the getter passed last makes
    // the lookup compare longDescription. A room must be selected, since selectedRoom() is
    // dereferenced without a check.
    std::shared_ptr<WallMessageVO> card(const QString &shown) const
    {
        return CollectionUtil::getObjectById(RoomsModel::selectedRoom()->generalGroup()->wallMessages(),
                                             shown, &WallMessageVO::longDescription);
    }

    // Must stay above `journey`, which is built with a reference to it. Members are made in the
    // order of declaration and destroyed in reverse, so the service outlives the journey.
    demo::DemoService service;
    Journey journey{service};
};

// One screen: how the user comes to it from where the back key of the one before left them, what it holds
// besides, and where its back key takes them.
struct Visit
{
    // The name of the view that the journey waits for, which also names its pictures.
    QString screen;
    // The state type that the navigator must report while the screen is open, checked apart from
    // the name of the view.
    QString type;
    // Runs on the screen where the visit before it ended, or on nothing yet for the first row,
    // which starts the client.
    std::function<void(Tour &)> enter;
    // The view after the back key. It equals `screen` where the key leaves the application, or
    // does nothing, instead of changing the view.
    QString back;
    // The menus and pop-ups of the screen, and anything else that the back key does there.
    std::function<void(Tour &)> extras = [](Tour &) {};
    // Asked once the back key has been pressed and the view in `back` is showing, for effects that
    // no view gives away, such as the application having quit.
    std::function<bool(Tour &)> hasLeft = [](Tour &) { return true; };
};

// Taps its way there.
std::function<void(Tour &)> taps(const QStringList &names)
{
    // The names are captured by copy, because the returned function is kept in the table and runs
    // long after the argument has gone.
    return [names](Tour &tour) {
        for (const QString &name : names)
            tour.journey.tap(name);
    };
}

// Tells whether the back key has left the application in the way of the platform: by quitting on
// iOS, by going to the background elsewhere. The other flag must be unset, so doing both counts as
// a failure.
bool hasLeftTheApplication(Tour &)
{
    FakeRuntime &phone = fake<FakeRuntime>();
    const bool hasLeft =
        Journey::isIos() ? phone.hasQuit && !phone.isInBackground : phone.isInBackground && !phone.hasQuit;
    // Both flags are cleared after they are read, so that a later check does not take this
    // departure for its own.
    phone.hasQuit = phone.isInBackground = false;
    return hasLeft;
}

// The order in which a new user might meet the screens.
QList<Visit> everyScreen()
{
    const QString longName = "Seedlings, cuttings and everything else that waits in the greenhouse";
    // The rows form a chain. SendByEmailView, for example, is entered from CardsView but goes back
    // to InviteUsersView; InviteUsersFromContactsView starts there and returns there; so the row
    // of InviteUsersView itself has nothing to tap. A new row has to start where the one above it
    // ends, and end where the one below it starts.
    return {
        {"StartView", AppViewType::START_VIEW, [](Tour &) { mobileClient::instance().start(); }, "StartView",
         [](Tour &) {},
         [](Tour &) { return !fake<FakeRuntime>().hasQuit && !fake<FakeRuntime>().isInBackground; }},
        {"IntroView", AppViewType::INTRO_VIEW,
         [](Tour &) { emit fake<FakeRuntime>().invoked("standard", {}); }, "IntroView", [](Tour &) {},
         [](Tour &) {
             // Reads the flag and clears it in one step. If it stayed set, the check after
             // RoomsView would fail where the application should go to the background, and would
             // pass on iOS whether or not the key had worked.
             const bool hasQuit = std::exchange(fake<FakeRuntime>().hasQuit, false);
             return hasQuit;
         }},
        {"RegisterView", AppViewType::REGISTER_VIEW,
         [](Tour &tour) {
             tour.journey.tap("goToRegister");
             tour.journey.fill("name", "דנה לוי-אברהמי");
         },
         "IntroView"},
        {"LoginView", AppViewType::LOGIN_VIEW, taps({"goToLogin"}), "IntroView"},
        {"ForgotPasswordView", AppViewType::PASS_REMIND_VIEW, taps({"goToLogin", "goToPassRemindView"}),
         "LoginView"},
        {"RoomsView", AppViewType::ROOMS_VIEW,
         [](Tour &tour) {
             // The line break is the Return key. After the address it moves on to the password,
             // which is why type() can write there without naming an input; after the password it
             // signs in.
             tour.journey.fill("email", QString(demo::people::maya) + "\n");
             tour.journey.type(QString(demo::people::password) + "\n");
         },
         "RoomsView",
         [](Tour &tour) {
             Journey &journey = tour.journey;
             // Waits until the list shows a room, as the long presses below need rows to land on.
             QVERIFY(journey.sees(text(demo::rooms::hebrew)));
             tour.openAndDismiss(
                 "RoomsMenuCallout", [&] { journey.longPress(text(demo::rooms::garden)); }, "removeRoom");
             tour.openAndDismiss(
                 "RoomsSideMenu", [&] { journey.tap("isMenuOpened"); }, "logout");
             tour.openAndDismiss(
                 "RemoveRoomDialog",
                 [&] {
                     // The dialog lies two steps away, a long press and then an entry of the menu.
                     // The one back key that follows must close the dialog and leave RoomsView
                     // showing.
                     journey.longPress(text(demo::rooms::bridge));
                     journey.tap("removeRoom");
                 },
                 "ok");
             // Dismissing the question must not have removed the room that it was about.
             QVERIFY(journey.sees(text(demo::rooms::bridge)));

             // Done by hand and not through openAndDismiss(), because this panel is closed by its
             // own button here instead of by the back key.
             journey.tap("forceShowGroupMenu");
             QVERIFY(journey.sees("closeGroupMenu"));
             tour.inspect("AddRoomPanel");
             journey.tap("closeGroupMenu");
             QVERIFY(journey.seesNo("closeGroupMenu"));
         },
         hasLeftTheApplication},
        {"EditRoomView", AppViewType::EDIT_ROOM_VIEW, taps({"forceShowGroupMenu", "addRoom"}), "RoomsView",
         [](Tour &tour) {
             tour.openAndDismiss(
                 "CategoriesCallout", [&] { tour.journey.tap("selectedCategory"); }, "category");
         }},
        {"JoinRoomView", AppViewType::JOIN_ROOM_VIEW, taps({"forceShowGroupMenu", "goToJoinRoom"}),
         "RoomsView",
         [](Tour &tour) {
             tour.journey.fill("joinRoomCode", "314159\n");
             QVERIFY(tour.journey.showsToast(localeText("Command.wrongCodeAlert")));
             // Takes the pictures alone: shoot() leaves out the keyboard check that inspect()
             // makes.
             tour.shoot("WrongCodeToast");
         }},
        {"ProfileView", AppViewType::EDIT_PROFILE_VIEW, taps({"isMenuOpened", "profile"}), "RoomsView",
         [](Tour &tour) {
             Journey &journey = tour.journey;
             tour.openAndDismiss(
                 "ChooseAvatarCallout", [&] { journey.tap("chooseAvatar"); }, "getGalleryImage");
             // Unsaved changes ask first; the back key only closes the question.
             journey.fill("userName", "מאיה לוין");
             // The back key plays both parts here. The first press finds a changed name and brings
             // up the question, the second closes it, and the view is the same before and after.
             tour.openAndDismiss(
                 "LeaveProfileDialog", [&] { journey.press(Qt::Key_Escape); }, "ok");
             QCOMPARE(journey.value("userName", "text"), "מאיה לוין");
             // Puts the account's own name back. With nothing left unsaved, the back key pressed
             // by the main loop goes straight to RoomsView without asking again.
             journey.fill("userName", "Maya Levin");
         }},
        {"CardsView", AppViewType::CARDS_VIEW,
         [](Tour &tour) {
             // Holding back the reply keeps the client busy for as long as the pictures of the
             // spinner take. The reply has to be released afterwards, or the cards would not
             // arrive.
             tour.service.stall("GetCards");
             tour.journey.tap(text(demo::rooms::garden));
             QVERIFY(tour.journey.waitUntil([] { return ApplicationModel::instance().isAppBusy(); }));
             tour.shoot("BusySpinner");
             tour.service.release("GetCards");
         },
         "RoomsView",
         [](Tour &tour) {
             Journey &journey = tour.journey;
             // Back at the newest cards, wherever the keyboard has taken the list.
             QMetaObject::invokeMethod(journey.item("wallMessageList"), "scrollToEnd", Q_ARG(bool, false));
             tour.openAndDismiss(
                 "CardMenu", [&] { journey.longPress(text(demo::cards::text)); }, "cardActionCallout");
             tour.openAndDismiss(
                 "SpacesMenu", [&] { journey.tap("isMenuOpened"); }, "groupsList");
             tour.openAndDismiss(
                 "MembersPanel", [&] { journey.tap("isUsersListOpened"); }, "usersList");
             // The panel is opened a second time, since the back key has just closed it. The
             // dialog for one member is then opened from within it, and the back key closes the
             // dialog alone, so one more press is needed for the panel.
             journey.tap("isUsersListOpened");
             tour.openAndDismiss(
                 "OneToOneDialog", [&] { journey.tap("usersList/=Priya Nair"); }, "ok");
             journey.press(Qt::Key_Escape);
             QVERIFY(journey.seesNo("usersList"));
         }},
        {"EditSpaceView", AppViewType::EDIT_SPACE_VIEW,
         [](Tour &tour) {
             // The visit to CardsView ended on the list of rooms, so the room has to be entered
             // again before its menu can be used.
             tour.journey.tap(text(demo::rooms::garden));
             QVERIFY(tour.journey.reaches("CardsView"));
             // taps() only builds a function, so it is called at once with the tour.
             taps({"isMenuOpened", "addNewSpace"})(tour);
         },
         "CardsView",
         [longName](Tour &tour) {
             // Tapped while the name is still empty, which brings up the alert. The long name is
             // filled in after it.
             tour.openAndDismiss(
                 "EmptySpaceNameAlert", [&] { tour.journey.tap("saveSpace"); }, "ok");
             tour.journey.fill("groupName", longName);
         }},
        {"SendByEmailView", AppViewType::SEND_BY_EMAIL_VIEW,
         taps({"isUsersListOpened", "inviteUsers", "sendByEmail"}), "InviteUsersView",
         [](Tour &tour) {
             // The second address has no dot in its domain. One bad address beside a good one is
             // enough to bring up the alert.
             tour.journey.fill("emailsList", "ben@example.org, hugo@example");
             tour.openAndDismiss(
                 "InvalidEmailAlert", [&] { tour.journey.tap("inviteUsers"); }, "ok");
         }},
        {"InviteUsersFromContactsView", AppViewType::INVITE_FROM_CONTACTS_VIEW,
         [](Tour &tour) {
             // The first look finds the address book empty and shows the text for that. The book
             // is filled after going back, so the second look opens on its three entries, among
             // them a very long name and a Hebrew one.
             tour.journey.tap("inviteUsersFromContacts");
             QVERIFY(tour.journey.sees(text(localeText("InviteUsersFromContactsView.empty"))));
             tour.shoot("NoContacts");
             tour.journey.press(Qt::Key_Escape);
             QVERIFY(tour.journey.reaches("InviteUsersView"));
             fake<FakeAddressBook>().records = {
                 QJsonObject{{"compositename", "Ben Carter"}, {"email", "ben@example.org"}},
                 QJsonObject{{"compositename", "Bartholomew Alexander Montgomery-Fitzwilliam the Third"},
                             {"email", "bartholomew.alexander.montgomery@example.org"}},
                 QJsonObject{{"compositename", "יעל כהן"}, {"email", "yael@example.org"}},
             };
             tour.journey.tap("inviteUsersFromContacts");
             tour.journey.tap(text("יעל כהן"));
         },
         "InviteUsersView"},
        {"InviteUsersView", AppViewType::INVITE_VIEW, [](Tour &) {}, "CardsView"},
        {"EditCardView", AppViewType::EDIT_CARD_VIEW, taps({"cardActions/addNoteInited"}), "CardsView",
         [](Tour &tour) {
             // A new note is saved with nothing in it, which brings up the alert instead of
             // leaving the editor.
             tour.openAndDismiss(
                 "RefusedCardAlert", [&] { tour.journey.tap("save"); }, "ok");
         }},
        {"EditLinkView", AppViewType::EDIT_LINK_VIEW, taps({"cardActions/addLinkInited"}), "CardsView"},
        {"EditPollView", AppViewType::EDIT_POLL_VIEW, taps({"cardActions/addPollInited"}), "CardsView",
         [](Tour &tour) {
             tour.journey.fill("question", "איזה יום מתאים לשתילה?");
             tour.openAndDismiss(
                 "PollSettings", [&] { tour.journey.tap("isPollSettingState"); }, "isMultipleAnswer");
             // The settings take the place of the question while they are open, so it has to be
             // back once they are closed.
             QVERIFY(tour.journey.sees("question"));
         }},
        {"EditPictureView", AppViewType::EDIT_IMAGE_VIEW,
         [](Tour &tour) {
             tour.pick("cardActions/takeImage");
             tour.journey.fill("description", "השתילים החדשים ליד השער");
         },
         "CardsView"},
        {"EditVideoView", AppViewType::EDIT_VIDEO_VIEW,
         [](Tour &tour) { tour.pick("cardActions/takeVideo"); }, "CardsView"},
        {"EditFileView", AppViewType::EDIT_FILE_VIEW,
         [](Tour &tour) {
             Journey &journey = tour.journey;
             const QString pdf = text(demo::cards::pdf);
             // The list has no item for the card until it is scrolled near it, so the list is
             // dragged down by 120 pixels at a time, and at most 30 times, 3600 pixels in all. If
             // the card never turns up, the loop still ends and the long press below has nothing
             // to find.
             for (int i = 0; i < 30 && !journey.item(pdf); ++i) {
                 journey.drag("wallMessageList", {0, 120});
                 journey.settle();
             }

             // The first look fetches the file and the second opens it: on iOS in the phone's own preview,
             // elsewhere in the application that the phone chooses for it.
             const auto card = tour.card(demo::cards::pdf);
             journey.longPress(pdf);
             journey.tap("previewFile");
             // The second look must not start before the file is there, or it would not be the one
             // that opens it.
             QVERIFY(journey.waitUntil([&] { return card->isFileDownloaded(); }));
             journey.longPress(pdf);
             journey.tap("previewFile");
             const auto &calls = fake<FakeExtensions>().calls;
             // The two counts together show that a single look opened the file: one call of
             // "openWith2" and none of "openWith" on iOS, and the reverse elsewhere. Had the first
             // look opened it too, the count would be 2.
             QCOMPARE(calls.value("openWith2").size(), Journey::isIos() ? 1 : 0);
             QCOMPARE(calls.value("openWith").size(), Journey::isIos() ? 0 : 1);

             journey.longPress(pdf);
             journey.tap("editCard");
         },
         "CardsView"},
        {"CardDetailsView", AppViewType::CARD_DETAIL_VIEW, taps({text(demo::cards::text)}), "CardsView",
         [](Tour &tour) {
             Journey &journey = tour.journey;
             tour.openAndDismiss(
                 "DetailsCardMenu", [&] { journey.tap("cardActions"); }, "cardActionCallout");
             // This comment is also needed later: the visit to EditTextCommentView finds it by its
             // text to edit it, so the two texts must stay the same.
             journey.fill("commentText", "I will bring the boots for everyone");
             journey.tap("sendComment");
             QVERIFY(journey.sees("=I will bring the boots for everyone"));
             tour.openAndDismiss(
                 "CommentMenu", [&] { journey.longPress("=I will bring the boots for everyone"); },
                 "editComment");
         }},
        {"EditTextCommentView", AppViewType::EDIT_TEXT_COMMENT_VIEW,
         [](Tour &tour) {
             // Starts from CardsView, where the card's details were left, and ends with the editor
             // of the comment sent in the visit before. The two visits that follow start from
             // CardDetailsView, to which this one goes back.
             tour.journey.tap(text(demo::cards::text));
             QVERIFY(tour.journey.reaches("CardDetailsView"));
             tour.journey.longPress("=I will bring the boots for everyone");
             tour.journey.tap("editComment");
         },
         "CardDetailsView"},
        {"EditPictureCommentView", AppViewType::EDIT_IMAGE_COMMENT_VIEW,
         [](Tour &tour) { tour.pick("takeImage"); }, "CardDetailsView"},
        {"EditVideoCommentView", AppViewType::EDIT_VIDEO_COMMENT_VIEW,
         [](Tour &tour) { tour.pick("takeVideo"); }, "CardDetailsView"},
    };
}

} // namespace

class EveryScreenJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    // Enters a screen, checks and photographs it, tries its extras, then presses the back key and
    // checks where that leads. One Tour serves the whole table, so what one visit leaves behind,
    // such as a sent comment, is there for the next.
    void visitsEveryScreenAndLeavesEachByTheBackKey()
    {
        Tour tour;
        Journey &journey = tour.journey;
        // Holds the states by address, so a state that is met twice counts once.
        std::set<const BaseViewStateVO *> visited;
        for (const Visit &visit : everyScreen()) {
            visit.enter(tour);
            QVERIFY2(journey.reaches(visit.screen) && journey.sees(visit.screen), qPrintable(visit.screen));
            // Read before the extras run, while the screen just entered is sure to be the active
            // one.
            const BaseViewStateVO *state = AppViewNavigator::instance().activeState();
            QCOMPARE(state->stateType(), visit.type);
            visited.insert(state);
            tour.inspect(visit.screen);
            visit.extras(tour);
            // The checks inside inspect() and the extras return from their own functions alone.
            // Without this test the tour would go on from a screen in an unknown condition and
            // report misleading failures.
            if (QTest::currentTestFailed())
                return;

            journey.press(Qt::Key_Escape);
            QVERIFY2(journey.reaches(visit.back) && journey.sees(visit.back),
                     qPrintable(visit.screen + " goes back to " + journey.view()));
            QVERIFY2(visit.hasLeft(tour), qPrintable(visit.screen));
        }
        // Compares the distinct states visited with those that the application has. A screen added
        // to the application without a row in the table makes this fail.
        QCOMPARE(visited.size(), ApplicationModel::instance().states.size());
    }

    // Registers a new account, which has no rooms yet, to reach the empty list.
    void emptyListsSaySo()
    {
        Tour tour;
        Journey &journey = tour.journey;
        journey.start();
        journey.tap("goToRegister");
        // One fill goes through two inputs: the Return after the name moves on to the address, and
        // the Return after that moves on to the password, which type() then writes and submits.
        journey.fill("name", "Ezra Quill\nezra@example.org\n");
        journey.type("a long password\n");
        QVERIFY(journey.reaches("RoomsView"));
        QVERIFY(journey.sees(text(localeText("RoomsView.empty"))));
        tour.inspect("RoomsView-empty");
    }

    void aRoomWithoutCardsSaysSo()
    {
        Tour tour;
        Journey &journey = tour.journey;
        QVERIFY(journey.startInRoom(demo::rooms::weekend));
        QVERIFY(journey.sees(text(localeText("CardsView.empty"))));
        tour.inspect("CardsView-empty");
        journey.tap("isUsersListOpened");
        QVERIFY(journey.sees("usersList/=Ana Ruiz"));
        tour.inspect("MembersPanel-small");
        // Closes the panel of members first, so that the tap on the menu reaches the toolbar.
        journey.press(Qt::Key_Escape);
        journey.tap("isMenuOpened");
        QVERIFY(journey.sees("groupsList"));
        tour.inspect("SpacesMenu-small");
    }
};

// The class is declared in this source file and carries Q_OBJECT, so moc's output for it has to be
// included below it.
KAMRO_TEST(EveryScreenJourneyTest)
#include "EveryScreenJourneyTest.moc"
