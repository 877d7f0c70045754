/*
 * Drives the application against a demo service that fails one operation in a chosen way, then
 * checks the toast the user sees and what is left of what they typed. One table supplies the rows:
 * an operation, a way to reach its screen, the action, the kind of failure, the expected message
 * and a closing condition. One test body plays a row in a fixed order: set up, settle, forget
 * earlier toasts, arrange the failure, act, wait, compare. The rows hold messages and conditions
 * as functions, because the service and client they speak of exist only while the test body runs.
 * The helpers reach the screens through the application's singletons, so they need a client that
 * has come to the right screen.
 */
#include "controller/AppViewNavigator.h"
#include "controller/utils/PopupUtil.h"
#include "model/model/LocaleModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/CategoryVO.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/AlertCardStateVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"
#include "model/vo/viewVO/rooms/EditRoomViewVO.h"
#include "model/vo/viewVO/rooms/JoinRoomViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "support/FakeRuntime.h"
#include "support/app/Client.h"
#include "support/app/ServiceFaults.h"

using namespace std::chrono_literals;

namespace {

using namespace faults;

// How the service lets the user down.
enum class Failure {
    // In the rows below, Stopped and Frozen end alike for the user: with the connection message,
    // or, for a new note or comment, with the message that quotes the text.
    Stopped,      // down: no connection is made
    Frozen,       // has the request, and says nothing until the client gives up
    Refused,      // answers with a refusal
    Gone,         // what the user acts on was deleted behind the client's back
    PageNotFound, // something on the way answers 404 with a page of its own
};

using Action = std::function<void()>;
using Behind = std::function<void(demo::DemoService &)>;
using Holds = std::function<bool()>;

// Without a pop-up this does nothing, so an action that failed to open one is noticed only by the
// checks that follow it.
void confirm()
{
    if (const auto popup = PopupUtil::currentPopup())
        popup->ok();
}

// Looks the editor up at each call instead of keeping a reference, since the state belongs to the
// model of the running row.
EditRoomViewVO &roomEditor()
{
    return *RoomsModel::instance().editRoomViewVO();
}

JoinRoomViewVO &joinScreen()
{
    return *RoomsModel::instance().joinRoomViewVO();
}

// Reads the locale when called, with the typed text as its argument. Rows must therefore be given
// the function itself and not its result, which would be built before a client has started.
QString quotedTyped()
{
    return localeText("Command.AddCommentFaultWithMessage", {TYPED});
}

// The comma runs goToJoinRoom() for its effect and yields the value of reaches(). Neither runs if
// the rooms list did not come up.
bool atJoin(Client &client)
{
    return atRooms(client) && (roomsList().goToJoinRoom(), client.reaches("JoinRoomView"));
}

bool atNewRoom(Client &client)
{
    if (!atRooms(client))
        return false;
    // No editing room means a new one, so the save that follows goes out as AddNewKamro. It is set
    // before the editor opens.
    roomsList().setEditingRoom(nullptr);
    roomsList().goToEditRoom();
    return client.reaches("EditRoomView");
}

bool editingNote(Client &client)
{
    if (!client.startInRoom())
        return false;
    wall().changeCard(card(demo::cards::text).get());
    return client.reaches("EditCardView");
}

void createRoom()
{
    roomEditor().setKamroName(TYPED);
    // Takes the first category, so the list must already be loaded. atNewRoom() sees to that by
    // waiting for the editor.
    roomEditor().setSelectedCategory(roomEditor().categories().at(0));
    roomEditor().saveRoom();
}

// addTextCard() takes no text of its own: it sends what is in the wall's input, the same field
// that noteKept reads back after the failure.
void postNote()
{
    wall().setCardMessage(TYPED);
    wall().addTextCard();
}

// An overload beside the shown(client) that lists toasts. This one compares addresses, so it asks
// for that very state object and not for a view of the same name.
bool shown(const BaseViewStateVO &screen)
{
    return AppViewNavigator::instance().activeState() == &screen;
}

// The screen that shows is that state's, and what the user wrote for what went is on the clipboard.
Holds showsWithTyped(const BaseViewStateVO &screen)
{
    // The lambda keeps a reference to the screen, so the rows build and call it in one go, inside
    // their own condition, while the state of the current model exists.
    return [&screen] { return shown(screen) && fake<FakeRuntime>().clipboard == TYPED; };
}

// Its owner deletes it.
Behind deletesRoom(const char *name, const char *owner)
{
    // The room's key is looked up when the test body calls this, because no service exists while
    // the rows are built. The call goes straight to the service, so the client still lists the
    // room until an answer tells it otherwise.
    return [=](demo::DemoService &service) {
        service.call(owner, "DeleteRoom", {{"CourseKey", service.room(name).key}});
    };
}

// Maya deletes it from another phone.
Behind deletesTheNote()
{
    return [](demo::DemoService &service) {
        service.call(demo::people::maya, "New_DeleteItem", service.card(demo::cards::text).variables());
    };
}

} // namespace

// Qt needs these to carry the types through the table's columns and QFETCH. They have to stand
// outside any namespace and before the first use.
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Behind)
Q_DECLARE_METATYPE(Holds)

// What the user is told when a write fails, by the way in which it failed, and what is left of what failed.
class FailureKindsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs this once before the first row and cleanupTestCase() once after the last, failed
    // rows included, so the hold covers the whole class and does not outlast it.
    void initTestCase() { holdRefreshes(true); }
    void cleanupTestCase() { holdRefreshes(false); }

    // Qt calls this before the test body runs for any row, so nothing here may read the model, the
    // locale or the service directly. Whatever depends on them goes in as a function for the body
    // to call.
    void tellsWhatWentWrong_data()
    {
        // Each row streams its cells in this order, and each cell must have exactly its column's
        // type. That is why lambdas and plain functions are wrapped in Setup(...), Action(...) or
        // Holds(...).
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Action>("act");
        QTest::addColumn<Failure>("kind");
        QTest::addColumn<Behind>("behind"); // for Gone
        QTest::addColumn<std::function<QString()>>("message");
        QTest::addColumn<Holds>("holds");
        const auto text = [](const char *key) {
            return std::function<QString()>([=] { return localeText(key); });
        };
        const auto connection = text("Command.fail.connectionIssue");
        // An empty function, which would throw if called. The body calls `behind` for Gone alone,
        // so a Gone row must bring a real one.
        const Behind nothing;

        const Action join([] {
            joinScreen().setJoinRoomCode(demo::rooms::joinCode);
            joinScreen().joinRoom();
        });
        const Holds codeKept([] { return joinScreen().joinRoomCode() == demo::rooms::joinCode; });
        QTest::newRow("join, stopped")
            << "joinaroom" << Setup(atJoin) << join << Failure::Stopped << nothing << connection << codeKept;
        QTest::newRow("join, frozen")
            << "joinaroom" << Setup(atJoin) << join << Failure::Frozen << nothing << connection << codeKept;
        // The code sent is the good one, yet a refusal of joinaroom is told as a wrong code: this
        // message depends on the operation and not on the service's description.
        QTest::newRow("join, refused") << "joinaroom" << Setup(atJoin) << join << Failure::Refused << nothing
                                       << text("Command.wrongCodeAlert") << codeKept;

        // Leaving waits for the answer to a pop-up, so confirm() has to come after leaveKamro().
        const Action leave([] {
            roomsList().setEditingRoom(room(demo::rooms::chess));
            roomsList().leaveKamro();
            confirm();
        });
        // The explicit bool() is needed because a shared pointer does not turn into a bool by
        // itself on return.
        const Holds chessListed([] { return bool(room(demo::rooms::chess)); });
        QTest::newRow("leave, stopped") << "UnRegisterToGroup" << Setup(atRooms) << leave << Failure::Stopped
                                        << nothing << connection << chessListed;
        QTest::newRow("leave, frozen") << "UnRegisterToGroup" << Setup(atRooms) << leave << Failure::Frozen
                                       << nothing << connection << chessListed;
        QTest::newRow("leave, refused") << "UnRegisterToGroup" << Setup(atRooms) << leave << Failure::Refused
                                        << nothing << text("Command.fail.serverError") << chessListed;
        // What the user wanted, however it came about.
        const auto none = std::function<QString()>([] { return QString(); });
        // An empty message is still a check: the body skips the wait for a toast, but compares the
        // toasts shown with the empty text, so any toast fails the row. Removing a room that is
        // gone, in the next row, is told to the user instead.
        QTest::newRow("leave, gone") << "UnRegisterToGroup" << Setup(atRooms) << leave << Failure::Gone
                                     << deletesRoom(demo::rooms::chess, demo::people::omar) << none
                                     << Holds([] { return !room(demo::rooms::chess); });
        QTest::newRow("remove a room, gone") << "DeleteRoom" << Setup(atRooms) << Action([] {
            roomsList().setEditingRoom(room(demo::rooms::bridge));
            roomsList().removeEditingRoom();
            confirm();
        }) << Failure::Gone << deletesRoom(demo::rooms::bridge, demo::people::maya)
                                             << text("Command.roomDeleted")
                                             << Holds([] { return !room(demo::rooms::bridge); });

        // Opened after it went.
        QTest::newRow("open a room, gone")
            << "GetCards" << Setup(atRooms)
            << Action([] { roomsList().selectRoom(room(demo::rooms::chess).get()); }) << Failure::Gone
            << deletesRoom(demo::rooms::chess, demo::people::omar) << text("Command.roomDeleted")
            << Holds([] { return !room(demo::rooms::chess) && shown(roomsList()); });
        // The client still lists the card when it is opened. The answer to Multi_First_getComments
        // is what reveals the deletion, after which the card leaves the wall and no details open.
        QTest::newRow("open a card, gone")
            << "Multi_First_getComments" << Setup(inGarden)
            << Action([] { wall().goToCardDetails(card(demo::cards::text).get()); }) << Failure::Gone
            << deletesTheNote() << text("Command.deleteCard")
            << Holds([] { return !card(demo::cards::text) && shown(wall()); });
        // Loading the members is enough to find out that the room itself is gone, so the user is
        // taken off its wall to the rooms list.
        QTest::newRow("the members of a space, gone")
            << "GetMembersListForRoom_Group" << Setup(inGarden) << Action([] { wall().loadUsers(); })
            << Failure::Gone << deletesRoom(demo::rooms::garden, demo::people::maya)
            << text("Command.roomDeleted")
            << Holds([] { return !room(demo::rooms::garden) && shown(roomsList()); });

        const Holds nameKept([] { return roomEditor().kamroName() == TYPED; });
        QTest::newRow("create a room, stopped") << "AddNewKamro" << Setup(atNewRoom) << Action(createRoom)
                                                << Failure::Stopped << nothing << connection << nameKept;
        QTest::newRow("create a room, frozen") << "AddNewKamro" << Setup(atNewRoom) << Action(createRoom)
                                               << Failure::Frozen << nothing << connection << nameKept;
        QTest::newRow("create a room, refused")
            << "AddNewKamro" << Setup(atNewRoom) << Action(createRoom) << Failure::Refused << nothing
            << text("Command.kamroAddingFault") << nameKept;

        const Holds noteKept([] { return wall().cardMessage() == TYPED; });
        // All three ways of failing give the same message here, since it hands the typed text
        // back, and the text also stays in the input.
        QTest::newRow("post a card, stopped")
            << "New_AddFeedback" << Setup(inGarden) << Action(postNote) << Failure::Stopped << nothing
            << std::function<QString()>(quotedTyped) << noteKept;
        QTest::newRow("post a card, frozen")
            << "New_AddFeedback" << Setup(inGarden) << Action(postNote) << Failure::Frozen << nothing
            << std::function<QString()>(quotedTyped) << noteKept;
        QTest::newRow("post a card, refused")
            << "New_AddFeedback" << Setup(inGarden) << Action(postNote) << Failure::Refused << nothing
            << std::function<QString()>(quotedTyped) << noteKept;
        // The room went while the user was on its wall, which gives way to the rooms list.
        QTest::newRow("post a card, gone")
            << "New_AddFeedback" << Setup(inGarden) << Action(postNote) << Failure::Gone
            << deletesRoom(demo::rooms::garden, demo::people::maya) << text("Command.roomDeleted.textCopied")
            << Holds([] { return showsWithTyped(roomsList())() && !room(demo::rooms::garden); });
        QTest::newRow("post a card, gone, the user gone back to the rooms")
            << "New_AddFeedback" << Setup(inGarden) << Action([] {
                   // The note has to be sent first, as goBack() leaves the wall it is posted from.
                   // The answer then finds the user on the rooms list, and the outcome must match
                   // the row above.
                   postNote();
                   wall().goBack();
               })
            << Failure::Gone << deletesRoom(demo::rooms::garden, demo::people::maya)
            << text("Command.roomDeleted.textCopied")
            << Holds([] { return showsWithTyped(roomsList())() && !room(demo::rooms::garden); });

        const Action saveNote([] {
            AlertCardStateVO &editor = *WallModel::instance().alertCardStateVO();
            editor.changingCardVO()->setDescription(TYPED);
            editor.save();
        });
        // The editor's buffer can be null, which counts as lost text and fails the row rather than
        // crashing it.
        const Holds editKept([] {
            const auto buffer = WallModel::instance().alertCardStateVO()->changingCardVO();
            return buffer && buffer->description() == TYPED;
        });
        QTest::newRow("edit a card, stopped") << "New_EditMessage" << Setup(editingNote) << saveNote
                                              << Failure::Stopped << nothing << connection << editKept;
        QTest::newRow("edit a card, frozen") << "New_EditMessage" << Setup(editingNote) << saveNote
                                             << Failure::Frozen << nothing << connection << editKept;
        const auto serverError = text("Command.fail.serverError");
        QTest::newRow("edit a card, refused") << "New_EditMessage" << Setup(editingNote) << saveNote
                                              << Failure::Refused << nothing << serverError << editKept;
        // The card leaves the wall, but the editor keeps its buffer, so the user does not lose the
        // text along with the card.
        QTest::newRow("edit a card, gone")
            << "New_EditMessage" << Setup(editingNote) << saveNote << Failure::Gone << deletesTheNote()
            << text("Command.deleteCard") << Holds([=] { return editKept() && !card(demo::cards::text); });

        // Acted on from the card's menu on the wall.
        const auto onTheNote = [](void (CardsListViewVO::*act)()) {
            // The member pointer is chosen when the row is built and applied to the wall of the
            // running row. The card must be selected first, because the menu's functions take no
            // argument and work on the selection.
            return Action([act] {
                wall().setSelectedWallMessage(card(demo::cards::text));
                (wall().*act)();
            });
        };
        const Holds noteGone([] { return !card(demo::cards::text); });
        const Holds noteListed([] { return bool(card(demo::cards::text)); });
        QTest::newRow("make a card private, refused")
            << "PublicStatus" << Setup(inGarden) << onTheNote(&CardsListViewVO::changePublicStatus)
            << Failure::Refused << nothing << serverError << noteListed;
        QTest::newRow("mute a card, refused")
            << "ChangeMuteStatus" << Setup(inGarden) << onTheNote(&CardsListViewVO::changeMuteStatus)
            << Failure::Refused << nothing << serverError << noteListed;
        // A 404 with a web page as its body must not pass for a deletion: the user reads of a
        // server error and the card stays listed. Compare the Gone row for the same operation,
        // where the card goes.
        QTest::newRow("mute a card, a page not found")
            << "ChangeMuteStatus" << Setup(inGarden) << onTheNote(&CardsListViewVO::changeMuteStatus)
            << Failure::PageNotFound << nothing << serverError << noteListed;
        QTest::newRow("make a card private, gone")
            << "PublicStatus" << Setup(inGarden) << onTheNote(&CardsListViewVO::changePublicStatus)
            << Failure::Gone << deletesTheNote() << text("Command.deleteCard") << noteGone;
        QTest::newRow("mute a card, gone")
            << "ChangeMuteStatus" << Setup(inGarden) << onTheNote(&CardsListViewVO::changeMuteStatus)
            << Failure::Gone << deletesTheNote() << text("Command.deleteCard") << noteGone;

        const Setup atNote([](Client &client) { return atCard(client, demo::cards::text); });
        const Action comment([] {
            details().setCommentMessage(TYPED);
            details().sendComment(TYPED);
        });
        const Holds commentKept([] { return details().commentMessage() == TYPED; });
        QTest::newRow("comment, stopped") << "New_AddComment" << atNote << comment << Failure::Stopped
                                          << nothing << std::function<QString()>(quotedTyped) << commentKept;
        QTest::newRow("comment, frozen") << "New_AddComment" << atNote << comment << Failure::Frozen
                                         << nothing << std::function<QString()>(quotedTyped) << commentKept;
        QTest::newRow("comment, refused") << "New_AddComment" << atNote << comment << Failure::Refused
                                          << nothing << std::function<QString()>(quotedTyped) << commentKept;
        // The details give way to the wall.
        QTest::newRow("comment, gone")
            << "New_AddComment" << atNote << comment << Failure::Gone << deletesTheNote()
            << text("Command.deleteCard.textCopied")
            << Holds([] { return showsWithTyped(wall())() && !card(demo::cards::text); });
    }

    void tellsWhatWentWrong()
    {
        QFETCH(QString, operation);
        QFETCH(Setup, setup);
        QFETCH(Action, act);
        QFETCH(Failure, kind);
        QFETCH(Behind, behind);
        QFETCH(std::function<QString()>, message);
        QFETCH(Holds, holds);
        // Declared before the client, so it is destroyed after the client that was built on it.
        demo::DemoService service;
        Client client(service);
        QVERIFY(setup(client));
        // The rooms reload that follows the opening of a room comes in meanwhile.
        fake<FakeClock>().advance(1s);
        // A reload still under way would run into the failure arranged below and blur what the
        // action itself caused.
        QVERIFY(test::eventually([] { return !isBusy() && roomsList().roomsLoaded(); }));
        forget(client);

        // The failure is arranged only now, since reaching the screen may need the same operation:
        // GetCards, for one, also fills the wall.
        switch (kind) {
        case Failure::Stopped:
            service.stop();
            break;
        case Failure::Frozen:
            service.stall(operation);
            break;
        case Failure::Refused:
            service.fail(operation, 403, R"({"Description":"You are not a member of this room."})");
            break;
        case Failure::Gone:
            behind(service);
            break;
        case Failure::PageNotFound:
            service.fail(operation, 404, "<html><body>Not Found</body></html>");
            break;
        }
        act();
        if (kind == Failure::Frozen) {
            // The fake clock may move only once the request has reached the service. Otherwise the
            // 20 seconds would pass before the client had begun to wait for an answer.
            QVERIFY(test::waitUntil([&] { return service.requests(operation).size() == 1; }));
            fake<FakeClock>().advance(20s);
        }

        QVERIFY(test::eventually([] { return !isBusy(); }));
        if (!message().isEmpty())
            QVERIFY2(client.showsToast(message()), qPrintable(shown(client).join(" | ")));
        service.start();
        QVERIFY(answered());
        // Compares the whole list and not just the expected toast: a second toast would make it
        // "first | second" and fail the row.
        QCOMPARE(shown(client).join(" | "), message());
        QVERIFY(holds());
    }
};

KAMRO_TEST(FailureKindsTest)
#include "FailureKindsTest.moc"
