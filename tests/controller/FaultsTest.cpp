/*
 * Checks how the application copes when the service answers wrongly, late, or after the user has
 * tried again. Four table-driven tests share the same parts: a Setup that brings a new client to a
 * screen, an Action that sends one operation, and a condition to verify. The first plays a list of
 * faults one after another on the same screen; the second and third hold a reply back while the
 * user goes elsewhere, then release it; the fourth lets replies trickle in while the user sends
 * again. Rows reach the application through its singletons at run time, never while the table is
 * built. In each test the request must be seen at the service before anything is released or left,
 * or the row would prove nothing.
 */
#include "controller/AppViewNavigator.h"
#include "controller/helper/social/SocialSignIn.h"
#include "controller/mobileClient.h"
#include "controller/utils/CollectionUtil.h"
#include "controller/utils/PopupUtil.h"
#include "controller/utils/appUtil/AppSpinnerUtil.h"
#include "model/consts/AppConst.h"
#include "model/consts/enums/UserSpaceStatus.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LocaleModel.h"
#include "model/model/LoginModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/CategoryVO.h"
#include "model/vo/UserVO.h"
#include "model/vo/comment/ChangeCommentVO.h"
#include "model/vo/login/CredentialsVO.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/AlertCardStateVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/cards/FileCardStateVO.h"
#include "model/vo/viewVO/cards/LinkCardStateVO.h"
#include "model/vo/viewVO/cards/PollCardStateVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"
#include "model/vo/viewVO/comments/TextCommentStateVO.h"
#include "model/vo/viewVO/login/IntroViewVO.h"
#include "model/vo/viewVO/login/LoginViewVO.h"
#include "model/vo/viewVO/login/PassRemindViewVO.h"
#include "model/vo/viewVO/login/RegisterViewVO.h"
#include "model/vo/viewVO/rooms/EditRoomViewVO.h"
#include "model/vo/viewVO/rooms/JoinRoomViewVO.h"
#include "model/vo/viewVO/rooms/ProfileViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "model/vo/viewVO/spaces/ChangeSpaceStateVO.h"
#include "model/vo/viewVO/spaces/InviteFromContactsStateVO.h"
#include "model/vo/viewVO/spaces/InviteUserStateVO.h"
#include "model/vo/viewVO/spaces/SendByEmailStateVO.h"
#include "support/app/Client.h"
#include "support/app/ServiceFaults.h"

namespace {

using namespace faults;

// Of the garden's members; Noa is not in its space of tools, and Maya has no one-to-one space with Ana.
constexpr char NOA[] = "נועה ברק";
constexpr char ANA[] = "Ana Ruiz";

// A member of the open room, by the name that the members panel shows.
std::shared_ptr<UserVO> member(const QString &name)
{
    // Compares by the getter passed last, so the search goes by name. It gives null until the
    // members are loaded, which is why set-ups wait for a result before an action relies on it. A
    // room must be open.
    return CollectionUtil::getObjectById(RoomsModel::selectedRoom()->usersCollection(), name, &UserVO::name);
}

// What Client::start does, for a row that starts the application as its action.
void startSignedIn()
{
    mobileClient::instance().start();
    // A Qt signal reaches only what is connected by the time it is emitted, so this comes after
    // start().
    emit fake<FakeRuntime>().invoked("standard", {});
}

// Answers the pop-up on top, as a person who means it would.
void confirm()
{
    // Without a pop-up this does nothing. The operation is then never sent, and the test body
    // fails at its wait for the request.
    if (const auto popup = PopupUtil::currentPopup())
        popup->ok();
}

// What the user does.
using Action = std::function<void()>;
// Whether what the user had typed is still there.
using Kept = std::function<bool()>;

// Stops at the intro, not at the sign-in form: nobody is signed in, and both the sign-in and the
// registration form are opened from there.
bool atLogin(Client &client)
{
    client.start();
    return client.reaches("IntroView");
}

LoginModel &login()
{
    return LoginModel::instance();
}

bool atSignIn(Client &client)
{
    if (!atLogin(client))
        return false;
    login().introViewVO()->goToLogin();
    return client.reaches("LoginView");
}

// An address that has no account.
constexpr char STRANGER[] = "nobody@example.org";

// Searches the open room by the space's name, so a room must be selected. A rename that the wall
// has taken over would make the old name find nothing.
std::shared_ptr<WallGroupVO> space(const QString &name)
{
    return CollectionUtil::getObjectById(RoomsModel::selectedRoom()->groups(), name, &WallGroupVO::groupName);
}

// Operations whose failure the user is not told of: the screen that they prepare, or lead to, just does not
// open.
const QStringList QUIET{"GetCategories", "New_GetRoomOne"};

// What a late reply still tells the user, wherever they have gone: that what they asked for is done.
const QHash<QString, QString> TOLD{{"New_DeleteItem", "Command.deleteCard"}};

// In the garden, with the editor that `open` opens.
Setup editing(std::function<void()> open, const char *view)
{
    // `open` and `view` are copied into the lambda, and `open` runs only after the room is up,
    // because it works on the wall. A failed start ends the set-up before it is called.
    return [=](Client &client) {
        if (!client.startInRoom())
            return false;
        open();
        return client.reaches(view);
    };
}

// The details of a card that has comments, which are loaded.
bool atComments(Client &client)
{
    // The details can show before their comments are in. Rows take the first comment with at(0),
    // so this also waits until the list is not empty.
    return atCard(client, demo::cards::picture)
           && test::waitUntil([] { return !wall().selectedWallMessage()->commentsCollection().isEmpty(); });
}

// With the card's first comment open in the text editor.
bool inCommentEditor(Client &client)
{
    if (!atComments(client))
        return false;
    // Passes the comment already on the card. The editor works on a buffer of its own,
    // changingCommentVO(), which is where the typed text goes.
    details().changeComment(wall().selectedWallMessage()->commentsCollection().at(0).get());
    return client.reaches("EditTextCommentView");
}

// Needs the editor to be open, as inCommentEditor() leaves it: changingCommentVO() can be null
// otherwise, and it is used here unchecked.
void editComment()
{
    BaseCommentStateVO &editor = *WallModel::instance().textCommentStateVO();
    editor.changingCommentVO()->setDescription(TYPED);
    editor.save();
}

} // namespace

// Needed for the table's columns and QFETCH, and has to stand outside the namespace that defines
// the types.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Kept)

// The service misbehaving in each way it can, under each operation that a person starts.
class FaultsTest : public QObject
{
    Q_OBJECT

private slots:
    // The tests below count requests and toasts exactly, so a refresh that the application starts
    // by itself must not add to them.
    void initTestCase() { holdRefreshes(true); }
    void cleanupTestCase() { holdRefreshes(false); }

    void aFaultLeavesTheScreenAsItWas_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Action>("act");
        QTest::addColumn<Kept>("kept");
        // The view expected after each fault. Empty means the one the set-up ended on; a name is
        // given where the action itself moves to another screen.
        QTest::addColumn<QString>("after");
        // An empty function tests as false, and the body then skips the check. It is for actions
        // that have nothing typed or picked to keep.
        const Kept nothing;
        // Binds the card, so that the two-argument atCard() fits the one-argument Setup.
        const auto at = [](const char *text) {
            return Setup([=](Client &client) { return atCard(client, text); });
        };
        // The menu's functions act on the selected card, so it is selected first. The action runs
        // once for each fault, and the card is looked up again each time, so a list rebuilt in
        // between does no harm.
        const auto onCard = [](const char *text, Action act) {
            return Action([=] {
                wall().setSelectedWallMessage(card(text));
                act();
            });
        };

        // The text is typed anew before each fault, so what `kept` finds afterwards says something
        // about that fault alone.
        QTest::newRow("post a note") << "New_AddFeedback" << Setup(inGarden) << Action([] {
            wall().setCardMessage(TYPED);
            wall().addTextCard();
        }) << Kept([] { return wall().cardMessage() == TYPED; })
                                     << "";
        QTest::newRow("reload the wall")
            << "GetCards" << Setup(inGarden) << Action([] { wall().reloadCardsForRoom(); }) << nothing << "";
        QTest::newRow("older cards") << "GetCards" << Setup(inGarden)
                                     << Action([] { wall().loadOlderCards(); }) << nothing << "";
        // This only asks for a state and changes nothing, yet its failure is still told to the
        // user: the operation is not among the QUIET ones.
        QTest::newRow("mute status") << "MuteStatus" << Setup(inGarden)
                                     << onCard(demo::cards::text, [] { wall().getMuteStatus(); }) << nothing
                                     << "";
        QTest::newRow("mute") << "ChangeMuteStatus" << Setup(inGarden)
                              << onCard(demo::cards::text, [] { wall().changeMuteStatus(); }) << nothing
                              << "";
        QTest::newRow("public") << "PublicStatus" << Setup(inGarden)
                                << onCard(demo::cards::text, [] { wall().changePublicStatus(); }) << nothing
                                << "";
        QTest::newRow("delete a card") << "New_DeleteItem" << Setup(inGarden)
                                       << onCard(demo::cards::text,
                                                 [] {
                                                     wall().removeCard();
                                                     confirm();
                                                 })
                                       << nothing << "";
        QTest::newRow("members") << "GetMembersListForRoom_Group" << Setup(inGarden)
                                 << Action([] { wall().loadUsers(); }) << nothing << "";
        QTest::newRow("invite") << "new_invitetoroom" << Setup(inGarden) << Action([] {
            // The address is put in the field and also passed to the call. The check reads the
            // field, which must still hold it after a failed invitation.
            WallModel::instance().sendByEmailStateVO()->setEmailsList(demo::people::ana);
            WallModel::instance().sendByEmailStateVO()->inviteUsers(demo::people::ana);
        }) << Kept([] {
            return WallModel::instance().sendByEmailStateVO()->emailsList() == demo::people::ana;
        }) << "";

        // With the members of that space loaded, so that Noa shows as outside it.
        const auto inSpace = [](const char *name) {
            return Setup([=](Client &client) {
                if (!client.startInRoom())
                    return false;
                wall().navigateToSpace(space(name).get());
                // The members must be asked for only after the space has changed, as they are
                // loaded for the current space. Asked too early, the panel would show how people
                // stand in the space just left.
                if (!test::eventually([=] {
                        return !isBusy() && RoomsModel::selectedRoom()->currentGroup()->groupName() == name;
                    }))
                    return false;
                wall().loadUsers();
                // Noa's status is the sign that the list now belongs to this space, since she is
                // outside it. That the list has arrived would not be enough.
                return test::eventually([] {
                    return !isBusy() && member(NOA) && member(NOA)->status() == UserSpaceStatus::OUT_SPACE;
                });
            });
        };
        // changeUserSpaceStatus() goes by the member's present status: for Noa, who is outside, it
        // sends JoinToSpace, and for the member in the next row, who is inside, UnJoinSpace. The
        // set-up must therefore have loaded the right statuses.
        QTest::newRow("add a member")
            << "JoinToSpace" << inSpace(demo::spaces::tools)
            << Action([] { wall().changeUserSpaceStatus(member(NOA).get()); }) << nothing << "";
        QTest::newRow("remove a member") << "UnJoinSpace" << inSpace(demo::spaces::tools) << Action([] {
            // The constant that names the one-to-one space is used here as a member's name,
            // because member() searches by name.
            wall().changeUserSpaceStatus(member(demo::spaces::oneToOne).get());
        }) << nothing << "";
        QTest::newRow("one-to-one space")
            << "CreateSpaceOneonOne" << inSpace(demo::spaces::tools)
            << Action([] { wall().createOneToOneSpace(member(ANA).get()); }) << nothing << "";
        QTest::newRow("invite from contacts") << "new_invitetoroom" << Setup([](Client &client) {
            if (!client.startInRoom())
                return false;
            // Goes through the invite screen to the contacts screen, and waits only for the
            // latter, where the action takes place. The operation is the same as for an invitation
            // by e-mail.
            wall().inviteUsersToSpace();
            WallModel::instance().inviteUserStateVO()->inviteUsersFromContacts();
            return client.reaches("InviteUsersFromContactsView");
        }) << Action([] {
            WallModel::instance().inviteFromContactsStateVO()->inviteUsersFromContacts(demo::people::ana);
        }) << nothing << "";

        // An editor is named by its getter, since each case has a model of its own.
        const auto saving = [](auto editor, std::function<void(MessageChangeVO &)> fill) {
            return Action([=] {
                // `editor` is a pointer to a getter, called on the model of the running case.
                // Taking the state by its base class lets one helper serve the note, file, link
                // and poll editors.
                BaseCardStateVO &state = *(WallModel::instance().*editor)();
                fill(*state.changingCardVO());
                state.save();
            });
        };
        // `typed` picks the field to compare, so polls can be checked by their question and the
        // others by their description. A null card means that the editor lost its buffer, and
        // counts as not kept.
        const auto keeps = [](auto editor, std::function<QString(MessageChangeVO &)> typed) {
            return Kept([=] {
                const auto card = (WallModel::instance().*editor)()->changingCardVO();
                return card && typed(*card) == TYPED;
            });
        };
        const auto description = [](MessageChangeVO &card) { return card.description(); };
        const auto question = [](MessageChangeVO &card) { return card.pollVO()->question(); };

        // The same operation as "post a note", but sent from the editor, whose text lives in a
        // buffer of its own and not in the wall's input.
        QTest::newRow("note editor") << "New_AddFeedback"
                                     << editing([] { wall().createTextMessage(); }, "EditCardView")
                                     << saving(&WallModel::alertCardStateVO,
                                               [](MessageChangeVO &card) { card.setDescription(TYPED); })
                                     << keeps(&WallModel::alertCardStateVO, description) << "";
        QTest::newRow("change a note")
            << "New_EditMessage"
            << editing([] { wall().changeCard(card(demo::cards::text).get()); }, "EditCardView")
            << saving(&WallModel::alertCardStateVO, [](MessageChangeVO &card) { card.setDescription(TYPED); })
            << keeps(&WallModel::alertCardStateVO, description) << "";
        // A file card's editor sends its text alone.
        QTest::newRow("change a file card")
            << "New_EditMessage"
            << editing([] { wall().changeCard(card(demo::cards::pdf).get()); }, "EditFileView")
            << saving(&WallModel::fileCardStateVO, [](MessageChangeVO &card) { card.setDescription(TYPED); })
            << keeps(&WallModel::fileCardStateVO, description) << "";
        QTest::newRow("link") << "New_AddLinkH"
                              << editing([] { wall().createLinkMessage(false); }, "EditLinkView")
                              << saving(&WallModel::linkCardStateVO,
                                        [](MessageChangeVO &card) {
                                            // The row fills in both fields, but only the
                                            // description is compared afterwards.
                                            card.setDescription(TYPED);
                                            card.setLink("https://example.org/guide");
                                        })
                              << keeps(&WallModel::linkCardStateVO, description) << "";
        QTest::newRow("poll") << "New_AddPool"
                              << editing([] { wall().createPollMessage(false); }, "EditPollView")
                              << saving(&WallModel::pollCardStateVO,
                                        [](MessageChangeVO &card) {
                                            card.pollVO()->setQuestion(TYPED);
                                            card.pollVO()->answer1()->setAnswer("Yes");
                                            card.pollVO()->answer2()->setAnswer("No");
                                        })
                              << keeps(&WallModel::pollCardStateVO, question) << "";
        // The poll's editor and state again. Passing true makes it a task, which goes out by
        // another operation and, in this row, with no answers filled in.
        QTest::newRow("task") << "New_AddPoolTask"
                              << editing([] { wall().createPollMessage(true); }, "EditPollView")
                              << saving(&WallModel::pollCardStateVO,
                                        [](MessageChangeVO &card) { card.pollVO()->setQuestion(TYPED); })
                              << keeps(&WallModel::pollCardStateVO, question) << "";
        QTest::newRow("new space") << "AddGroup" << editing([] { wall().addNewSpace(); }, "EditSpaceView")
                                   << Action([] {
                                          // Writes to the editor's own space object, the one that
                                          // the check below reads back. That object can be null,
                                          // hence the test there before its name is read.
                                          WallModel::instance().changeSpaceStateVO()->space()->setGroupName(
                                              TYPED);
                                          WallModel::instance().changeSpaceStateVO()->saveSpace();
                                      })
                                   << Kept([] {
                                          const auto space =
                                              WallModel::instance().changeSpaceStateVO()->space();
                                          return space && space->groupName() == TYPED;
                                      })
                                   << "";
        // What the editor was opened with decides what the same saveSpace() sends: EditGroup for
        // an existing space, AddGroup for a new one. The space is looked up by name in the set-up
        // only, so typing a new name does not disturb later faults.
        QTest::newRow("rename a space")
            << "EditGroup"
            << editing([] { wall().changeSpace(space(demo::spaces::tools).get()); }, "EditSpaceView")
            << Action([] {
                   WallModel::instance().changeSpaceStateVO()->space()->setGroupName(TYPED);
                   WallModel::instance().changeSpaceStateVO()->saveSpace();
               })
            << Kept([] {
                   const auto space = WallModel::instance().changeSpaceStateVO()->space();
                   return space && space->groupName() == TYPED;
               })
            << "";
        // Picks the answer directly on the poll, then sends and confirms. A failed vote must leave
        // the pick in place, so that the user can send it again without choosing anew.
        QTest::newRow("vote") << "New_InsertPoolAnser2" << at(demo::cards::openPoll) << Action([] {
            wall().selectedWallMessage()->pollVO()->answer1()->setSelected(true);
            details().changePollAnswer();
            confirm();
        }) << Kept([] { return wall().selectedWallMessage()->pollVO()->answer1()->selected(); })
                              << "";
        QTest::newRow("comment") << "New_AddComment" << at(demo::cards::text) << Action([] {
            details().setCommentMessage(TYPED);
            details().sendComment(TYPED);
        }) << Kept([] { return details().commentMessage() == TYPED; })
                                 << "";
        // This is sent on the way to the details. With a fault the details must not open, so the
        // screen to be left as it was is the wall.
        QTest::newRow("vote check") << "DidAnswerPool" << Setup(inGarden) << Action([] {
            wall().goToCardDetails(card(demo::cards::openPoll).get());
        }) << nothing << "";
        // Another request on the same way into a poll, checked with another card. Here too the
        // user has to stay on the wall.
        QTest::newRow("poll results")
            << "New_PoolAnswers" << Setup(inGarden)
            << Action([] { wall().goToCardDetails(card(demo::cards::picturePoll).get()); }) << nothing << "";
        QTest::newRow("revote check") << "DidAnswerPool" << at(demo::cards::task)
                                      << Action([] { details().callAdminVote(); }) << nothing << "";
        // The revote action opens the vote form for a card's author, who counts as voted without asking.
        QTest::newRow("revote") << "New_InsertPoolAnser2" << Setup([](Client &client) {
            if (!atCard(client, demo::cards::task))
                return false;
            details().callAdminVote();
            // callAdminVote() sends DidAnswerPool first, as the row before shows, so the form
            // opens with the reply and not with the call. Without this wait the action could vote
            // before there is a form.
            return test::eventually([] { return !isBusy() && details().isPollVoteState(); });
        }) << Action([] {
            wall().selectedWallMessage()->pollVO()->answer1()->setSelected(true);
            details().changePollAnswer();
            confirm();
        }) << Kept([] {
            // Two things have to survive: the vote form is still open, and the answer is still
            // picked in it.
            return details().isPollVoteState()
                   && wall().selectedWallMessage()->pollVO()->answer1()->selected();
        }) << "";
        QTest::newRow("edit a comment")
            << "New_EditComm" << Setup(inCommentEditor) << Action(editComment) << Kept([] {
                   const auto comment = WallModel::instance().textCommentStateVO()->changingCommentVO();
                   return comment && comment->description() == TYPED;
               })
            << "";
        QTest::newRow("delete a comment") << "New_DeleteItem" << Setup(atComments) << Action([] {
            details().setSelectedWallComment(wall().selectedWallMessage()->commentsCollection().at(0));
            details().deleteComment();
        }) << Kept([] {
            const auto picked = details().selectedWallComment();
            // The comment must still be selected and still be in the card's list. indexOf() gives
            // -1 for one that was removed, so a comment taken away before the service agreed fails
            // here.
            return picked && wall().selectedWallMessage()->commentsCollection().indexOf(picked.get()) >= 0;
        }) << "";
        // The wall is the screen to keep: if the comments do not come, the details must not open.
        QTest::newRow("open a card") << "Multi_First_getComments" << Setup(inGarden)
                                     << Action([] { wall().goToCardDetails(card(demo::cards::text).get()); })
                                     << nothing << "";
        QTest::newRow("older comments") << "New_Next_getComments" << at(demo::cards::longThread)
                                        << Action([] { details().loadComments(true); }) << nothing << "";

        QTest::newRow("rooms") << "GetRooms" << Setup(atRooms) << Action([] { roomsList().refreshRooms(); })
                               << nothing << "";
        const auto roomEditor = [](const char *name) {
            return Setup([=](Client &client) {
                if (!atRooms(client))
                    return false;
                // A null name stands for a new room and is not looked up. Which of the two is set
                // decides whether saveRoom() sends AddNewKamro or EditRoom.
                roomsList().setEditingRoom(name ? room(name) : nullptr);
                roomsList().goToEditRoom();
                return client.reaches("EditRoomView");
            });
        };
        const auto savingRoom = Action([] {
            EditRoomViewVO &editor = *RoomsModel::instance().editRoomViewVO();
            editor.setKamroName(TYPED);
            // A new room starts with no category and gets the first one. An existing room, or a
            // new one after the first fault, already has its own and keeps it.
            if (!editor.selectedCategory())
                editor.setSelectedCategory(editor.categories().at(0));
            editor.saveRoom();
        });
        const Kept keepsRoom([] { return RoomsModel::instance().editRoomViewVO()->kamroName() == TYPED; });
        QTest::newRow("create a room")
            << "AddNewKamro" << roomEditor(nullptr) << savingRoom << keepsRoom << "";
        QTest::newRow("save a room") << "EditRoom" << roomEditor(demo::rooms::bridge) << savingRoom
                                     << keepsRoom << "";
        QTest::newRow("remove a room") << "DeleteRoom" << Setup(atRooms) << Action([] {
            roomsList().setEditingRoom(room(demo::rooms::bridge));
            roomsList().removeEditingRoom();
            confirm();
        }) << nothing << "";
        QTest::newRow("room categories") << "GetCategories" << Setup(atRooms)
                                         << Action([] { roomsList().goToEditRoom(); }) << nothing << "";
        QTest::newRow("open a room") << "GetCards" << Setup(atRooms) << Action([] {
            roomsList().selectRoom(room(demo::rooms::garden).get());
        }) << nothing << "";
        QTest::newRow("rooms at sign-in") << "GetRooms_login" << Setup(atRooms) << Action([] {
            // This is what makes the same refreshRooms() send GetRooms_login, where the "rooms"
            // row sends GetRooms, so it has to come first.
            roomsList().setNeedLogin();
            roomsList().refreshRooms();
        }) << nothing << "";
        QTest::newRow("leave a room") << "UnRegisterToGroup" << Setup(atRooms) << Action([] {
            roomsList().setEditingRoom(room(demo::rooms::chess));
            roomsList().leaveKamro();
            confirm();
        }) << nothing << "";
        QTest::newRow("join a room") << "joinaroom" << Setup([](Client &client) {
            return atRooms(client) && (roomsList().goToJoinRoom(), client.reaches("JoinRoomView"));
        }) << Action([] {
            // The fault takes the place of the answer, so the code need not be a real one. In the
            // next row the join has to succeed, and the real code is used.
            RoomsModel::instance().joinRoomViewVO()->setJoinRoomCode(TYPED);
            RoomsModel::instance().joinRoomViewVO()->joinRoom();
        }) << Kept([] { return RoomsModel::instance().joinRoomViewVO()->joinRoomCode() == TYPED; })
                                     << "";
        // The join itself goes through each time; only the joined room does not come.
        QTest::newRow("joined room") << "New_GetRoomOne" << Setup([](Client &client) {
            return atRooms(client) && (roomsList().goToJoinRoom(), client.reaches("JoinRoomView"));
        }) << Action([] {
            RoomsModel::instance().joinRoomViewVO()->setJoinRoomCode(demo::rooms::joinCode);
            RoomsModel::instance().joinRoomViewVO()->joinRoom();
        }) << Kept([] {
            return RoomsModel::instance().joinRoomViewVO()->joinRoomCode() == demo::rooms::joinCode;
        }) << "";
        // The profile closes as it sends, and sends again when it is opened again.
        QTest::newRow("profile name") << "EditPersonal" << Setup(atRooms) << Action([attempt = 0]() mutable {
            roomsList().goToProfile();
            // The counter appends 1, then 2 and so on, so each run saves a name unlike the last.
            // It lives inside the function object, and the body calls one copy for all faults, so
            // the count carries on from fault to fault.
            RoomsModel::instance().profileViewVO()->setUserName(TYPED + QString::number(++attempt));
            RoomsModel::instance().profileViewVO()->saveProfileSettings();
        }) << nothing << "RoomsView";

        QTest::newRow("register") << "RegisterNew" << Setup([](Client &client) {
            if (!atLogin(client))
                return false;
            LoginModel::instance().introViewVO()->goToRegister();
            return client.reaches("RegisterView");
        }) << Action([] {
            RegisterViewVO &form = *LoginModel::instance().registerViewVO();
            form.setName(TYPED);
            form.setEmail("new.member@example.org");
            form.setPassword(demo::people::password);
            form.registerNewUser();
        }) << Kept([] { return LoginModel::instance().registerViewVO()->name() == TYPED; })
                                  << "";
        QTest::newRow("sign in") << "Newer_CheckUserNew" << Setup([](Client &client) {
            if (!atLogin(client))
                return false;
            LoginModel::instance().introViewVO()->goToLogin();
            return client.reaches("LoginView");
        }) << Action([] {
            LoginViewVO &form = *LoginModel::instance().loginViewVO();
            form.setEmail(demo::people::maya);
            form.setPassword(demo::people::password);
            form.runLoginViaKamro();
        }) << Kept([] { return LoginModel::instance().loginViewVO()->email() == demo::people::maya; })
                                 << "";
        // The test stands in for the web view, which hands over what the provider has granted.
        const auto granted = std::make_shared<QString>();
        // The set-up writes the token and the action reads it, but the two lambdas are copied into
        // the table separately. The shared pointer lets their copies refer to the same string.
        QTest::newRow("social sign-in") << "RegisterGoogle" << Setup([=](Client &client) {
            if (!atLogin(client))
                return false;
            *granted = client.service.accessToken("facebook");
            LoginModel::instance().introViewVO()->goToLogin();
            return client.reaches("LoginView");
        }) << Action([=] {
            const auto credentials = std::make_shared<CredentialsVO>();
            // The credentials are those of Facebook, though the operation that carries them is
            // named RegisterGoogle.
            credentials->setCredentialsType(CredentialType::FACEBOOK);
            credentials->setId("omar.haddad");
            credentials->setName("Omar Haddad");
            credentials->setEmail(demo::people::omar);
            credentials->setAccessToken(*granted);
            emit LoginModel::instance().loginViewVO()->social()->finished(credentials);
        }) << nothing << "";
        // The start sends the token once; a sign-in sends it the same way again.
        QTest::newRow("push token") << "setPushTokenNew" << Setup([](Client &client) {
            // Only stores a sign-in and does not start the application: the start is the first
            // action. There is no screen to take as a reference yet, so the row names RoomsView
            // itself.
            client.storeSignIn();
            AppConst::instance().PUSH_TOKEN = "abcd1234";
            return true;
        }) << Action([started = false]() mutable {
            // std::exchange() returns the old value and sets the new one: the first run gets false
            // and starts the application, and later runs get true and send the token again.
            // Starting takes place just once for each client.
            if (std::exchange(started, true))
                LoginModel::instance().loginViewVO()->savePushToken();
            else
                startSignedIn();
        }) << nothing << "RoomsView";
        QTest::newRow("remind") << "Forgot" << Setup([](Client &client) {
            if (!atLogin(client))
                return false;
            LoginModel::instance().introViewVO()->goToLogin();
            LoginModel::instance().loginViewVO()->goToPassRemindView();
            return client.reaches("ForgotPasswordView");
        }) << Action([] {
            LoginModel::instance().passRemindViewVO()->setRemindEmail(demo::people::maya);
            LoginModel::instance().passRemindViewVO()->remindPassword();
        }) << Kept([] {
            return LoginModel::instance().passRemindViewVO()->remindEmail() == demo::people::maya;
        }) << "";
    }

    // Plays the whole list of faults on one client, without starting afresh in between. Counts are
    // therefore compared with those taken at the top of each round and not with zero.
    void aFaultLeavesTheScreenAsItWas()
    {
        QFETCH(QString, operation);
        QFETCH(Setup, setup);
        QFETCH(Action, act);
        QFETCH(Kept, kept);
        QFETCH(QString, after);
        demo::DemoService service;
        Client client(service);
        QVERIFY(setup(client));
        const QString screen = after.isEmpty() ? client.view() : after;

        // One after another on the same screen, so each also shows that the one before left it usable.
        for (const auto &[fault, kind] : ALL) {
            forget(client);
            // Both counts go up over the rounds, and set-up may have used the operation too, so
            // they are taken just before the fault is scripted.
            const qsizetype requests = service.requests(operation).size();
            const int faults = loggedFaults();
            script(service, operation, fault);

            act();

            // The fault is brought to its end only once its request is known to have arrived. This
            // also catches an action that sent nothing, for example because the previous fault
            // left the screen unusable.
            QVERIFY2(test::waitUntil([&] { return service.requests(operation).size() > requests; }), kind);
            endIt(fault);
            // A malformed body can be read as an answer, so there may be no logged fault to wait
            // for, and the reply itself is awaited. The other kinds must leave a log entry and let
            // the spinner go.
            if (fault == Fault::Malformed)
                QVERIFY2(answered(), kind);
            else
                QVERIFY2(test::eventually([&] { return loggedFaults() > faults && !isBusy(); }), kind);
            QVERIFY2(!isBusy(), kind);
            // A body that is no reply at all reads as the wire's type allows, and may pass for an answer.
            const QStringList messages = shown(client);
            // For GetCategories, which is quiet, no toast is expected, so one fails the row. For
            // New_AddFeedback exactly one is expected: none would hide the failure and two would
            // repeat it. A malformed reply may stay below that number but not go above it.
            const qsizetype expected = QUIET.contains(operation) ? 0 : 1;
            QVERIFY2(fault == Fault::Malformed ? messages.size() <= expected : messages.size() == expected,
                     qPrintable(kind + QString(": ") + messages.join(" | ")));
            // Exactly one request more than before, so the application must not send again by
            // itself: after two earlier requests, the third has to be the last.
            QCOMPARE(service.requests(operation).size(), requests + 1);
            if (fault == Fault::Malformed && messages.isEmpty())
                continue; // taken for an answer, so the screen may move on as after one
            QVERIFY2(client.view() == screen, qPrintable(kind + QString(": ") + client.view()));
            // An empty function means that the row has nothing to keep.
            if (kept)
                QVERIFY2(kept(), kind);
        }
    }

    void aLateReplyChangesNothingWhereTheUserHasGone_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Action>("act");
        // Leaving is a Setup, because it also has to report whether the user got there. A failed
        // departure ends the row before the reply is released.
        QTest::addColumn<Setup>("leave");
        const auto at = [](const char *text) {
            return Setup([=](Client &client) { return atCard(client, text); });
        };
        const Action reload([] { wall().reloadCardsForRoom(); });
        // Logs out through whichever state is active, so the same step serves the wall and the
        // rooms list.
        const Setup logOut([](Client &client) {
            AppViewNavigator::instance().activeState()->logOut();
            return shows(client, "LoginView");
        });

        // Both rooms show the same view, so a reply that filled the wrong wall would not show in
        // the view's name. The body compares the whole scene for that reason.
        QTest::newRow("wall, then another room")
            << "GetCards" << Setup(inGarden) << reload << toRoom(demo::rooms::chess);
        // The request that is held keeps the spinner up, so this waits for the space alone.
        const Setup toTools([](Client &) {
            wall().navigateToSpace(space(demo::spaces::tools).get());
            return test::eventually([] {
                return RoomsModel::selectedRoom()->currentGroup()->groupName() == demo::spaces::tools;
            });
        });
        QTest::newRow("wall, then another space") << "GetCards" << Setup(inGarden) << reload << toTools;
        QTest::newRow("older cards, then another room")
            << "GetCards" << Setup(inGarden) << Action([] { wall().loadOlderCards(); })
            << toRoom(demo::rooms::hebrew);
        QTest::newRow("comments, then another card")
            << "New_Next_getComments" << at(demo::cards::longThread)
            << Action([] { details().loadComments(true); }) << toCard(demo::cards::picture);
        // The reply is to a comment on the first card, so it must change nothing in the details of
        // the second, which are open by then.
        QTest::newRow("comment, then another card")
            << "New_AddComment" << at(demo::cards::text) << Action([] {
                   details().setCommentMessage(TYPED);
                   details().sendComment(TYPED);
               })
            << toCard(demo::cards::picture);
        QTest::newRow("note, then another room") << "New_AddFeedback" << Setup(inGarden) << Action([] {
            wall().setCardMessage(TYPED);
            wall().addTextCard();
        }) << toRoom(demo::rooms::chess);
        // From an editor, back to the screen that opened it first.
        const auto closing = [](const char *view, Setup then) {
            // Goes back one screen, waits for `view`, and then runs `then`, so calls can be
            // nested. closing("CardDetailsView", closing("CardsView", toRoom(...))) goes from the
            // comment editor to the details, from there to the wall, and then to the other room.
            return Setup([=](Client &client) {
                AppViewNavigator::instance().activeState()->goBack();
                return shows(client, view) && then(client);
            });
        };
        QTest::newRow("comment edit, then another card")
            << "New_EditComm" << Setup(inCommentEditor) << Action(editComment)
            << closing("CardDetailsView", toCard(demo::cards::text));
        QTest::newRow("comment edit, then another room")
            << "New_EditComm" << Setup(inCommentEditor) << Action(editComment)
            << closing("CardDetailsView", closing("CardsView", toRoom(demo::rooms::chess)));
        // The room being saved is not the one opened afterwards. The late answer must not pull the
        // user back from the chess room, whose wall shows by then.
        QTest::newRow("room save, then a room") << "EditRoom" << Setup([](Client &client) {
            if (!atRooms(client))
                return false;
            roomsList().setEditingRoom(room(demo::rooms::bridge));
            roomsList().goToEditRoom();
            return client.reaches("EditRoomView");
        }) << Action([] {
            RoomsModel::instance().editRoomViewVO()->setKamroName(TYPED);
            RoomsModel::instance().editRoomViewVO()->saveRoom();
        }) << toRoom(demo::rooms::chess);
        const Setup atJoin([](Client &client) {
            return atRooms(client) && (roomsList().goToJoinRoom(), client.reaches("JoinRoomView"));
        });
        const Action join([] {
            RoomsModel::instance().joinRoomViewVO()->setJoinRoomCode(demo::rooms::joinCode);
            RoomsModel::instance().joinRoomViewVO()->joinRoom();
        });
        // Nothing more to do: it ends a chain of closing() where the departure is complete with
        // the view just reached.
        const Setup there([](Client &) { return true; });
        QTest::newRow("join, then a room") << "joinaroom" << atJoin << join << toRoom(demo::rooms::chess);
        QTest::newRow("join, then the rooms") << "joinaroom" << atJoin << join << closing("RoomsView", there);
        QTest::newRow("vote, then another card")
            << "New_InsertPoolAnser2" << at(demo::cards::openPoll) << Action([] {
                   wall().selectedWallMessage()->pollVO()->answer1()->setSelected(true);
                   details().changePollAnswer();
                   confirm();
               })
            << toCard(demo::cards::picture);
        QTest::newRow("space rename, then another room") << "EditGroup" << Setup([](Client &client) {
            if (!client.startInRoom())
                return false;
            wall().changeSpace(space(demo::spaces::tools).get());
            return client.reaches("EditSpaceView");
        }) << Action([] {
            WallModel::instance().changeSpaceStateVO()->space()->setGroupName(TYPED);
            WallModel::instance().changeSpaceStateVO()->saveSpace();
        }) << closing("CardsView", toRoom(demo::rooms::chess));
        // The new name goes into the editor's buffer and is sent. By the time of the reply that
        // editor has been closed, in both rows that use this.
        const Action nameSpace([] {
            WallModel::instance().changeSpaceStateVO()->space()->setGroupName(TYPED);
            WallModel::instance().changeSpaceStateVO()->saveSpace();
        });
        const Setup newSpace = editing([] { wall().addNewSpace(); }, "EditSpaceView");
        QTest::newRow("new space, then the wall")
            << "AddGroup" << newSpace << nameSpace << closing("CardsView", there);
        QTest::newRow("new space, then another space")
            << "AddGroup" << newSpace << nameSpace << closing("CardsView", toTools);
        // The poll reaches its own space by a reload; the user is in another one by then.
        QTest::newRow("poll, then a card")
            << "New_AddPool" << editing([] { wall().createPollMessage(false); }, "EditPollView")
            << Action([] {
                   // The references are taken when the action runs, from the editor that is open
                   // then. They are not kept after save().
                   BaseCardStateVO &editor = *WallModel::instance().pollCardStateVO();
                   PollVO &poll = *editor.changingCardVO()->pollVO();
                   poll.setQuestion(TYPED);
                   poll.answer1()->setAnswer("Yes");
                   poll.answer2()->setAnswer("No");
                   editor.save();
               })
            << closing("CardsView", Setup([=](Client &client) {
                           // The space has to change first: the card opened next is the first one
                           // of the current space, which by then must be the other one.
                           if (!toTools(client))
                               return false;
                           wall().goToCardDetails(
                               RoomsModel::selectedRoom()->currentGroup()->wallMessages().at(0).get());
                           return shows(client, "CardDetailsView");
                       }));
        // The one row of this test whose operation is in TOLD: the late reply adds the toast that
        // the card was deleted, but must not move the user or change the rooms list.
        QTest::newRow("card delete, then the rooms")
            << "New_DeleteItem" << at(demo::cards::text) << Action([] { wall().removeCard(false); })
            << closing("CardsView", closing("RoomsView", there));
        // A screen that is still being prepared, and another one opened meanwhile.
        QTest::newRow("categories, then a room")
            << "GetCategories" << Setup(atRooms) << Action([] { roomsList().goToEditRoom(); })
            << Setup([](Client &client) {
                   roomsList().selectRoom(room(demo::rooms::chess).get());
                   return shows(client, "CardsView");
               });
        // The details of the first card are still being prepared when the second is opened. Its
        // late reply must not replace what the user now looks at.
        QTest::newRow("a card, then another card")
            << "Multi_First_getComments" << Setup(inGarden)
            << Action([] { wall().goToCardDetails(card(demo::cards::text).get()); })
            << Setup([](Client &client) {
                   wall().goToCardDetails(card(demo::cards::picture).get());
                   return shows(client, "CardDetailsView");
               });
        const Action openPoll([] { wall().goToCardDetails(card(demo::cards::openPoll).get()); });
        const Setup openPicture([](Client &client) {
            wall().goToCardDetails(card(demo::cards::picture).get());
            // The poll's details and the picture's have the same view name, so the selected card's
            // text is compared as well. With the name alone, the poll opening instead would pass.
            return test::eventually([&] {
                return client.view() == "CardDetailsView"
                       && wall().selectedWallMessage()->longDescription() == demo::cards::picture;
            });
        });
        // This row and the next do the same things and differ in the request that is held: the
        // question whether the user voted, or the poll's results. A late reply to either must not
        // bring the poll back.
        QTest::newRow("a poll's vote, then another card")
            << "DidAnswerPool" << Setup(inGarden) << openPoll << openPicture;
        QTest::newRow("a poll's results, then another card")
            << "New_PoolAnswers" << Setup(inGarden) << openPoll << openPicture;
        QTest::newRow("a room, then another room") << "GetCards" << Setup(atRooms) << Action([] {
            roomsList().selectRoom(room(demo::rooms::garden).get());
        }) << Setup([](Client &client) {
            roomsList().selectRoom(room(demo::rooms::chess).get());
            // The wall's view is the same for both rooms, so the selected room's name has to be
            // checked too.
            return shows(client, "CardsView")
                   && RoomsModel::selectedRoom()->courseName() == demo::rooms::chess;
        });
        QTest::newRow("members, then another space")
            << "GetMembersListForRoom_Group" << Setup(inGarden) << Action([] { wall().loadUsers(); })
            << Setup([](Client &) {
                   wall().navigateToSpace(space(demo::spaces::tools).get());
                   if (!test::eventually([] {
                           return !isBusy()
                                  && RoomsModel::selectedRoom()->currentGroup()->groupName()
                                         == demo::spaces::tools;
                       }))
                       return false;
                   // Asks again, now for the new space, while the first request is still held.
                   // When that one is released, its list from the former space must not overwrite
                   // Noa's status as being outside this one.
                   wall().loadUsers();
                   return test::eventually(
                       [] { return member(NOA) && member(NOA)->status() == UserSpaceStatus::OUT_SPACE; });
               });
        QTest::newRow("one-to-one space, then another room")
            << "CreateSpaceOneonOne" << Setup([](Client &client) {
                   if (!client.startInRoom())
                       return false;
                   // The action finds Ana among the loaded members, so they have to be in before
                   // it runs. member() would give null otherwise.
                   wall().loadUsers();
                   return test::eventually([] { return !isBusy() && member(ANA); });
               })
            << Action([] { wall().createOneToOneSpace(member(ANA).get()); }) << toRoom(demo::rooms::chess);
        QTest::newRow("wall, then log out") << "GetCards" << Setup(inGarden) << reload << logOut;
        // The list that arrives late belongs to a user who has logged out, so the sign-in screen
        // must stay as it is and no toast may appear.
        QTest::newRow("rooms, then log out")
            << "GetRooms" << Setup(atRooms) << Action([] { roomsList().refreshRooms(); }) << logOut;

        // The spinner hides long before a reply that trickles in, and the user may then leave the form.
        const Action signIn([] {
            login().loginViewVO()->setEmail(demo::people::maya);
            login().loginViewVO()->setPassword(demo::people::password);
            login().loginViewVO()->runLoginViaKamro();
        });
        // Goes back through the active state, so it serves both forms that open from the intro:
        // sign-in and registration.
        const Setup toIntro([](Client &client) {
            AppViewNavigator::instance().activeState()->goBack();
            return shows(client, "IntroView");
        });
        QTest::newRow("sign-in, then the intro")
            << "Newer_CheckUserNew" << Setup(atSignIn) << signIn << toIntro;
        // The form is open again with another address when the reply for the first one comes. That
        // reply must neither sign the user in nor disturb the form.
        QTest::newRow("sign-in, then the form again")
            << "Newer_CheckUserNew" << Setup(atSignIn) << signIn << Setup([=](Client &client) {
                   if (!toIntro(client))
                       return false;
                   login().introViewVO()->goToLogin();
                   login().loginViewVO()->setEmail(demo::people::omar);
                   return shows(client, "LoginView");
               });
        // Leaves forwards instead of back. The address typed into the reminder has to be still
        // there after the late sign-in reply.
        QTest::newRow("sign-in, then the reminder")
            << "Newer_CheckUserNew" << Setup(atSignIn) << signIn << Setup([](Client &client) {
                   login().loginViewVO()->goToPassRemindView();
                   login().passRemindViewVO()->setRemindEmail(demo::people::omar);
                   return shows(client, "ForgotPasswordView");
               });
        QTest::newRow("registration, then the intro") << "RegisterNew" << Setup([](Client &client) {
            if (!atLogin(client))
                return false;
            login().introViewVO()->goToRegister();
            return client.reaches("RegisterView");
        }) << Action([] {
            RegisterViewVO &form = *login().registerViewVO();
            form.setName(TYPED);
            form.setEmail("new.member@example.org");
            form.setPassword(demo::people::password);
            form.registerNewUser();
        }) << toIntro;
        // Returns an action, so that a row can use it as its own action and also call it at once
        // while leaving, as in remind(STRANGER)().
        const auto remind = [](const char *address) {
            return Action([=] {
                login().passRemindViewVO()->setRemindEmail(address);
                login().passRemindViewVO()->remindPassword();
            });
        };
        // Builds on atSignIn(), because the reminder is opened from the sign-in form. The two rows
        // that use it need that form to go back to.
        const Setup atReminder([](Client &client) {
            if (!atSignIn(client))
                return false;
            login().loginViewVO()->goToPassRemindView();
            return client.reaches("ForgotPasswordView");
        });
        // The reminder is silent, so the user may leave at once; asked again on coming back, it goes out
        // again.
        QTest::newRow("reminder, then the reminder again")
            << "Forgot" << atReminder << remind(demo::people::maya) << Setup([=](Client &client) {
                   AppViewNavigator::instance().activeState()->goBack();
                   login().loginViewVO()->goToPassRemindView();
                   remind(STRANGER)();
                   // The second reminder is answered while the first is still held, so its toast
                   // is already among the messages when the body takes its list. The first reply,
                   // released after that, must not add one of its own.
                   return client.showsToast(localeText("Command.loginView.forgot.request.emailNotFound"))
                          && client.service.requests("Forgot").size() == 2
                          && shows(client, "ForgotPasswordView");
               });
        QTest::newRow("refused reminder, then the rooms")
            << "Forgot" << atReminder << remind(STRANGER) << Setup([=](Client &client) {
                   // Goes back to the form and signs in while the reminder is held. Its refusal
                   // then arrives on the rooms list, where it must not be told.
                   AppViewNavigator::instance().activeState()->goBack();
                   signIn();
                   return client.reaches("RoomsView");
               });
    }

    void aLateReplyChangesNothingWhereTheUserHasGone()
    {
        QFETCH(QString, operation);
        QFETCH(Setup, setup);
        QFETCH(Action, act);
        QFETCH(Setup, leave);
        demo::DemoService service;
        Client client(service);
        QVERIFY(setup(client));
        // Holds the operation only after the set-up, which may need the same one: opening the
        // garden itself sends GetCards.
        service.stall(operation);
        act();
        // The user may leave only once the request is out. Leaving earlier could mean that there
        // is no late reply at all, and the row would pass without testing anything.
        QVERIFY(test::waitUntil([&] { return service.requests(operation).size() == 1; }));

        QVERIFY(leave(client));
        // Taken after the user has left and before the release, so any difference found later is
        // due to the late reply alone.
        const QString before = scene(client);
        QStringList messages = shown(client);
        // For New_DeleteItem the expected list grows by the deletion toast. For the other
        // operations it stays as it was, so a new toast fails the row.
        if (TOLD.contains(operation))
            messages << localeText(TOLD[operation]);
        service.release(operation);
        QVERIFY(answered());

        QVERIFY(test::eventually([] { return !isBusy(); }));
        // The scene is compared only after the reply has been taken in and the spinner has gone.
        // Compared sooner, an effect still on its way would be missed.
        QCOMPARE(scene(client), before);
        QCOMPARE(shown(client), messages);
    }

    // A card deleted late goes from the wall wherever the user is, but never leaves its details blank.
    void aLateDeleteLeavesNoDetailsBlank_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Action>("act");
        QTest::addColumn<Setup>("leave");
        QTest::addColumn<QString>("after"); // the card whose details show then, if any
        const Setup atText([](Client &client) { return atCard(client, demo::cards::text); });
        // Deletes the card whose details are open. From the wall's menu, in the action below, the
        // card has to be selected first.
        const Action fromDetails([] { wall().removeCard(false); });
        const Action fromMenu([] {
            wall().setSelectedWallMessage(card(demo::cards::text));
            wall().removeCard();
        });
        // Opens the details of the very card whose deletion is under way, which the client still
        // lists because the reply is held.
        const Setup openText([](Client &client) {
            wall().goToCardDetails(card(demo::cards::text).get());
            return shows(client, "CardDetailsView");
        });

        // The user is back on the deleted card when the reply comes. The empty text means that its
        // details must close and the wall must show.
        QTest::newRow("from its details, then its details again")
            << atText << fromDetails << toCard(demo::cards::text) << "";
        QTest::newRow("from the wall's menu, then its details")
            << Setup(inGarden) << fromMenu << openText << "";
        // The deletion concerns a card that is no longer open, so the picture's details must stay
        // open with that card still selected.
        QTest::newRow("from its details, then another card's")
            << atText << fromDetails << toCard(demo::cards::picture) << demo::cards::picture;
    }

    // Unlike the test before, this expects the late reply to change something: the card goes and
    // the toast appears in each row, and only the screen left showing differs.
    void aLateDeleteLeavesNoDetailsBlank()
    {
        QFETCH(Setup, setup);
        QFETCH(Action, act);
        QFETCH(Setup, leave);
        QFETCH(QString, after);
        demo::DemoService service;
        Client client(service);
        QVERIFY(setup(client));
        service.stall("New_DeleteItem");
        act();
        QVERIFY(test::waitUntil([&] { return service.requests("New_DeleteItem").size() == 1; }));

        QVERIFY(leave(client));
        service.release("New_DeleteItem");
        QVERIFY(client.showsToast(localeText("Command.deleteCard")));
        // An empty `after` expects the wall, and a card's text expects the details to be still
        // open.
        QVERIFY(client.reaches(after.isEmpty() ? "CardsView" : "CardDetailsView"));
        QVERIFY(!card(demo::cards::text));
        // The local name hides the shown() function for the rest of this scope. With no selected
        // card, the comparison below uses an empty text, which matches the rows that end on the
        // wall.
        const auto shown = wall().selectedWallMessage();
        QCOMPARE(shown ? shown->longDescription() : QString(), after);
    }

    // On a slow line the spinner hides long before the reply, and the user tries again: with what they typed
    // changed, the new values go out and the first reply signs nobody in, says nothing and takes down no
    // spinner but its own; with nothing changed, the first request shows its spinner again and decides.
    void aSecondTryIsSeen_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Action>("first");
        QTest::addColumn<bool>("held"); // whether the first try shows the spinner
        QTest::addColumn<Setup>("again");
        // Requests in all once the user has tried again: 2 if something was changed, so that a new
        // one had to go out, and 1 if the first still stands for both tries.
        QTest::addColumn<int>("sent");
        QTest::addColumn<bool>("spinning"); // after the second try
        QTest::addColumn<Setup>("then");    // once every reply is in
        const auto signIn = [](const char *email, const char *password) {
            return Action([=] {
                login().loginViewVO()->setEmail(email);
                login().loginViewVO()->setPassword(password);
                login().loginViewVO()->runLoginViaKamro();
            });
        };
        // The rooms list alone does not tell who is signed in, so the user's key is compared with
        // the service's account. The account is looked up when the row ends, so one that was
        // registered during the test is found as well.
        const auto signedInAs = [](const char *email) {
            return Setup([=](Client &client) {
                return client.reaches("RoomsView")
                       && ApplicationModel::instance().userInfo()->kamroSpecialKey()
                              == client.service.account(email).key;
            });
        };
        // The locale table is read once the client has started.
        const auto tellsOnce = [](std::function<QString()> message, const char *view) {
            return Setup([=](Client &client) {
                // A count of exactly one also shows that the first try did not tell the same thing
                // a second time.
                const QString text = message();
                return client.showsToast(text) && client.reaches(view) && client.toasts.count(text) == 1;
            });
        };
        // Turns an action into a Setup: the comma runs it and the lambda then returns true.
        const auto doing = [](Action act) { return Setup([=](Client &) { return act(), true; }); };

        // The first try has the wrong password and the second the right one, so two requests go
        // out. The refusal of the first must not be told, and the second signs the user in.
        QTest::newRow("sign-in, then the right password")
            << "Newer_CheckUserNew" << Setup(atSignIn) << signIn(demo::people::maya, "wrong") << true
            << doing(signIn(demo::people::maya, demo::people::password)) << 2 << true
            << signedInAs(demo::people::maya);
        // Nothing was changed, so no second request is sent: the spinner comes back for the first
        // one, and its refusal is told once.
        QTest::newRow("sign-in, then the same again")
            << "Newer_CheckUserNew" << Setup(atSignIn) << signIn(demo::people::maya, "wrong") << true
            << doing(signIn(demo::people::maya, "wrong")) << 1 << true
            << tellsOnce([] { return "Wrong e-mail or password."; }, "LoginView");
        // The form is left and opened again before the second try. The reply for the first
        // address, which would be a valid sign-in, must not let that user in.
        QTest::newRow("sign-in, then the form again with another address")
            << "Newer_CheckUserNew" << Setup(atSignIn) << signIn(demo::people::maya, demo::people::password)
            << true << Setup([=](Client &client) {
                   AppViewNavigator::instance().activeState()->goBack();
                   if (!shows(client, "IntroView"))
                       return false;
                   login().introViewVO()->goToLogin();
                   signIn(demo::people::omar, demo::people::password)();
                   return true;
               })
            << 2 << true << signedInAs(demo::people::omar);

        const Setup atRegistration([](Client &client) {
            if (!atLogin(client))
                return false;
            login().introViewVO()->goToRegister();
            return client.reaches("RegisterView");
        });
        const auto registering = [](const char *email) {
            return Action([=] {
                RegisterViewVO &form = *login().registerViewVO();
                form.setName(TYPED);
                form.setEmail(email);
                form.setPassword(demo::people::password);
                form.registerNewUser();
            });
        };
        // Only the address differs between the two tries, and that is enough for a second request.
        // The account signed in at the end has to be the one with the later address.
        QTest::newRow("registration, then another address")
            << "RegisterNew" << atRegistration << registering("new.member@example.org") << true
            << doing(registering("new.member@example.net")) << 2 << true
            << signedInAs("new.member@example.net");
        QTest::newRow("registration, then the same again")
            << "RegisterNew" << atRegistration << registering("new.member@example.org") << true
            << doing(registering("new.member@example.org")) << 1 << true
            << signedInAs("new.member@example.org");

        // The reminder holds no spinner at first, so the user may try again at once.
        const Setup atReminder([](Client &client) {
            if (!atSignIn(client))
                return false;
            login().loginViewVO()->goToPassRemindView();
            return client.reaches("ForgotPasswordView");
        });
        const auto remind = [](const char *address) {
            return Action([=] {
                login().passRemindViewVO()->setRemindEmail(address);
                login().passRemindViewVO()->remindPassword();
            });
        };
        const auto sent = [] { return localeText("Command.loginView.forgot.request.passWasSentToEmail"); };
        // No spinner shows on either try, as the flags say. The stranger's refusal, released
        // first, must stay silent, and only the success of the second address is told.
        QTest::newRow("reminder, then another address")
            << "Forgot" << atReminder << remind(STRANGER) << false << doing(remind(demo::people::maya)) << 2
            << false << tellsOnce(sent, "LoginView");
        // The first try shows no spinner, but asking again for the same address does, and still
        // sends nothing new: the count stays at 1.
        QTest::newRow("reminder, then the same again")
            << "Forgot" << atReminder << remind(demo::people::maya) << false
            << doing(remind(demo::people::maya)) << 1 << true << tellsOnce(sent, "LoginView");
    }

    void aSecondTryIsSeen()
    {
        QFETCH(QString, operation);
        QFETCH(Setup, setup);
        QFETCH(Action, first);
        QFETCH(bool, held);
        QFETCH(Setup, again);
        QFETCH(int, sent);
        QFETCH(bool, spinning);
        QFETCH(Setup, then);
        demo::DemoService service;
        Client client(service);
        const AppSpinnerUtil &spinner = AppSpinnerUtil::instance();
        QVERIFY(setup(client));
        // Applies to all calls of the operation, so neither the first nor the second reply can be
        // complete before the test releases it.
        service.trickle(operation, demo::Calls::All);
        first();
        QVERIFY(test::waitUntil([&] { return service.requests(operation).size() == 1; }));
        QCOMPARE(spinner.isShown(), held);
        // Lets the reply trickle for 21 seconds, by which time the spinner has to be gone though
        // the request is still open. Tries that show no spinner need no such wait.
        if (held)
            trickleFor(service, operation, 21s);
        QVERIFY(!spinner.isShown());

        QVERIFY(again(client));
        QVERIFY(test::waitUntil([&] { return service.requests(operation).size() == sent; }));
        // The spinner after the second try is either that of a new request or the first one's
        // shown again. The number of requests checked just above tells the two apart.
        QCOMPARE(spinner.isShown(), spinning);
        // With two requests open, the first is released alone. It must leave the scene and the
        // toasts as they were, and leave the spinner to the second request, which is still under
        // way.
        if (sent == 2) {
            const QString before = scene(client);
            const QStringList messages = shown(client);
            service.release(operation, demo::Calls::Next);
            QVERIFY(answered(1));
            QCOMPARE(scene(client), before);
            QCOMPARE(shown(client), messages);
            QCOMPARE(spinner.isShown(), spinning);
        }
        // Lets everything still held go through: the second reply where there are two requests, or
        // the only one where the user sent the same again.
        service.release(operation);

        QVERIFY(then(client));
        QVERIFY(!spinner.isShown());
        // Checked again at the end, so that a request sent after the replies came in is caught as
        // well.
        QCOMPARE(service.requests(operation).size(), sent);
    }
};

KAMRO_TEST(FaultsTest)
#include "FaultsTest.moc"
