#include "support/view/Journey.h"

namespace {

// An action of a screen that reads a text: how the user comes to the screen and fills the rest of its form,
// the input in which they then write, the button that they tap, and the request that carries the text.
struct Action
{
    std::function<void(Journey &)> open;
    QString input;
    QString button;
    QString operation;
    QString parameter;
    // What the keyboard has committed, and the word that it still composes. An address or a code is its own.
    QString written = "안녕 한";
    QString word = "글";
};

void started(Journey &journey)
{
    journey.start();
}

void signedIn(Journey &journey)
{
    journey.storeSignIn();
    journey.start();
    QVERIFY(journey.reaches("RoomsView"));
}

void inGarden(Journey &journey)
{
    QVERIFY(journey.startInRoom());
}

void inThread(Journey &journey)
{
    inGarden(journey);
    journey.tap(QString("=") + demo::cards::text);
    QVERIFY(journey.reaches("CardDetailsView"));
}

// Taps its way, from wherever `first` leaves the user.
std::function<void(Journey &)> from(const std::function<void(Journey &)> &first, const QStringList &taps)
{
    return [=](Journey &journey) {
        first(journey);
        for (const QString &name : taps)
            journey.tap(name);
    };
}

const QMap<QString, Action> &actions()
{
    static const QMap<QString, Action> actions{
        {"the wall's send", {inGarden, "commentText", "sendComment", "New_AddFeedback", "input"}},
        {"the thread's send", {inThread, "commentText", "sendComment", "New_AddComment", "input"}},
        {"saving a changed comment",
         {[](Journey &journey) {
              inThread(journey);
              journey.fill("commentText", "To change");
              journey.tap("sendComment");
              journey.longPress("=To change");
              journey.tap("editComment");
              QVERIFY(journey.reaches("EditTextCommentView"));
          },
          "description", "save", "New_EditComm", "NewMessage"}},
        {"saving a changed card",
         {[](Journey &journey) {
              inGarden(journey);
              journey.longPress(QString("=") + demo::cards::text);
              journey.tap("editCard");
              QVERIFY(journey.reaches("EditCardView"));
          },
          "description", "save", "New_EditMessage", "NewMessage"}},
        {"posting a note",
         {from(inGarden, {"cardActions/addNoteInited"}), "description", "save", "New_AddFeedback", "input"}},
        {"posting a link",
         {[](Journey &journey) {
              from(inGarden, {"cardActions/addLinkInited"})(journey);
              journey.fill("description", "Worth a read");
          },
          "link", "save", "New_AddLinkH", "Linkk", "https://example.org/", "guide"}},
        {"posting a poll",
         {[](Journey &journey) {
              from(inGarden, {"cardActions/addPollInited"})(journey);
              journey.fill("answer1/answer", "Yes");
              journey.fill("answer2/answer", "No");
          },
          "question", "save", "New_AddPool", "Question"}},
        {"saving the profile's name",
         {from(signedIn, {"isMenuOpened", "profile"}), "userName", "saveProfileSettings", "EditPersonal",
          "Fullname"}},
        {"signing in",
         {[](Journey &journey) {
              from(started, {"goToLogin"})(journey);
              journey.fill("email", demo::people::maya);
          },
          "password", "runLoginViaKamro", "Newer_CheckUserNew", "Pass"}},
        {"registering",
         {[](Journey &journey) {
              from(started, {"goToRegister"})(journey);
              journey.fill("email", "dana@example.org");
              journey.fill("password", "a long password");
          },
          "name", "registerNewUser", "RegisterNew", "FullName"}},
        {"asking for a reminder",
         {from(started, {"goToLogin", "goToPassRemindView"}), "remindEmail", "remindPassword", "Forgot",
          "UEmail", "maya@example.", "org"}},
        {"joining a room",
         {from(signedIn, {"forceShowGroupMenu", "goToJoinRoom"}), "joinRoomCode", "joinRoom", "joinaroom",
          "code", "2718", "28"}},
        {"adding a room",
         {from(signedIn, {"forceShowGroupMenu", "addRoom", "selectedCategory", "category"}), "kamroName",
          "saveRoom", "AddNewKamro", "fttle"}},
        {"adding a space",
         {from(inGarden, {"isMenuOpened", "addNewSpace"}), "groupName", "saveSpace", "AddGroup",
          "NameGroup"}},
        {"inviting by e-mail",
         {from(inGarden, {"isUsersListOpened", "inviteUsers", "sendByEmail"}), "emailsList", "inviteUsers",
          "new_invitetoroom", "emails", "ben@example.org, hugo@example.", "org"}},
    };
    return actions;
}

} // namespace

// A phone's keyboard composes the word under the cursor, which the input shows but does not hold. Each action
// that reads an input takes the word with it, whether the keyboard has committed it or not, and leaves
// nothing behind to be committed later.
class ComposingJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void anActionTakesTheWordBeingComposed_data()
    {
        QTest::addColumn<QString>("action");
        for (const QString &name : actions().keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    void anActionTakesTheWordBeingComposed()
    {
        QFETCH(QString, action);
        const Action &row = actions()[action];
        demo::DemoService service;
        Journey journey(service);
        row.open(journey);
        if (QTest::currentTestFailed())
            return;

        journey.fill(row.input, row.written);
        journey.compose(row.word);
        const qsizetype sent = service.requests(row.operation).size();
        journey.tap(row.button);

        QVERIFY(journey.waitUntil([&] { return service.requests(row.operation).size() == sent + 1; }));
        QCOMPARE(service.requests(row.operation).last()[row.parameter], row.written + row.word);
        QCOMPARE(journey.keyboard().composing(), "");
        if (row.input == "commentText") {
            QCOMPARE(journey.value("commentText", "text"), "");
            QCOMPARE(QGuiApplication::focusObject()->property("preeditText"), "");
        }
    }
};

KAMRO_TEST(ComposingJourneyTest)
#include "ComposingJourneyTest.moc"
