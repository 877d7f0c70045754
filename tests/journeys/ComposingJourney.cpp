/*
 * Checks that a word the keyboard is still composing goes out once, with the action that sends it,
 * and leaves no stray copy behind. The map of actions pairs a readable name with the way to a
 * screen, the input and button to use there and the request to expect. Those names become test
 * rows, one per keyboard kind, and a row is run by tapping its button. The shared run opens the
 * screen, fills and composes, acts, waits for the request, lets the keyboard finish and then looks
 * again for leftovers or a second request.
 */
#include "journeys/ComposingJourney.h"

namespace composing {

namespace {

// No sign-in is stored here, so the app can be led on to goToLogin or goToRegister.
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
    // Captures by copy, because the returned function is kept in the static map of actions after
    // `first` and `taps` are gone.
    return [=](Journey &journey) {
        first(journey);
        for (const QString &name : taps)
            journey.tap(name);
    };
}

// The keyboard composes nothing, and no late copy of the word has come into the input that now has the focus,
// which may be the same, holding what was sent, or another.
void expectNothingLeft(Journey &journey, const Action &action)
{
    QCOMPARE(journey.keyboard().composing(), "");
    const QString left = focusedText();
    QVERIFY2(left.isEmpty() || left == action.written + action.word || !left.contains(action.word),
             qPrintable(left));
}

} // namespace

const QMap<QString, Action> &actions()
{
    // An entry lists the way to the screen, the input, the button, the operation and the request's
    // parameter, then optionally the text already written and the word to compose. Joining a room,
    // for example, writes "2718" and composes "28", so "code" must arrive as "271828". The keys
    // double as row names.
    static const QMap<QString, Action> actions{
        {"the wall's send", {inGarden, "commentText", "sendComment", "New_AddFeedback", "input"}},
        {"the thread's send", {inThread, "commentText", "sendComment", "New_AddComment", "input"}},
        {"saving a changed comment",
         {[](Journey &journey) {
              inThread(journey);
              // A comment has to be posted first so that there is one to change.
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
              // The other field is filled on the way, leaving the link for last so that the word
              // is composed there.
              journey.fill("description", "Worth a read");
          },
          "link", "save", "New_AddLinkH", "Linkk", "https://example.org/", "guide"}},
        {"posting a poll",
         {[](Journey &journey) {
              from(inGarden, {"cardActions/addPollInited"})(journey);
              // Two answers are needed, or saving the poll would be refused and no request would
              // follow.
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

// Adds a row for each pairing of keyboard kind and name; an empty `only` lets every kind through.
// The names must be keys of actions(), because looking up an unknown key in a const QMap gives a
// default value and no error.
void addRowsOnEachKeyboard(const QStringList &rows, const QList<Kind> &only)
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("row");
    for (const auto &[name, kind] : ComposingKeyboard::kinds().asKeyValueRange()) {
        for (const QString &row : rows) {
            if (only.isEmpty() || only.contains(kind))
                QTest::newRow(qPrintable(name + ": " + row)) << kind << row;
        }
    }
}
// Gives late input from the keyboard time to reach the app, so that checks made afterwards would
// see a repeated word.
void letTheKeyboardFinish(Journey &journey)
{
    QVERIFY(journey.waitUntil([&] { return journey.keyboard().hasSentAll(); }));
    journey.settle();
    QCoreApplication::processEvents();
}

// Empty when nothing has the focus, and also when the focused object has no such property.
QString composingText()
{
    const QObject *input = QGuiApplication::focusObject();
    return input ? input->property("preeditText").toString() : QString();
}

// An input's text leaves out the word still being composed, so that is added at the end, as it
// would stand with the cursor there.
QString focusedText()
{
    const QObject *input = QGuiApplication::focusObject();
    return input ? input->property("text").toString() + composingText() : QString();
}

void takesTheWordOnce(Kind kind, const Action &action, const std::function<void(Journey &)> &act)
{
    demo::DemoService service;
    Journey journey(service);
    journey.keyboard().setKind(kind);
    action.open(journey);
    // A failed QVERIFY returns only from the function it stands in, so failures inside open, and
    // later act, have to be asked for here.
    if (QTest::currentTestFailed())
        return;

    journey.fill(action.input, action.written);
    // The word is left uncommitted on purpose: the action itself has to take it in.
    journey.compose(action.word);
    // Counted after the screen is open, so that only requests made from the action onwards matter.
    const qsizetype sent = service.requests(action.operation).size();
    act(journey);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(journey.waitUntil([&] { return service.requests(action.operation).size() == sent + 1; }));
    QCOMPARE(service.requests(action.operation).last()[action.parameter], action.written + action.word);
    letTheKeyboardFinish(journey);
    expectNothingLeft(journey, action);
    // Comment inputs are held to a stricter rule than the check above: what was sent may not
    // remain in them either.
    if (action.input == "commentText") {
        QCOMPARE(journey.value("commentText", "text"), "");
        QCOMPARE(composingText(), "");
    }
    // Counted again now that the keyboard is done, since a late commit could have caused a second
    // request.
    QCOMPARE(service.requests(action.operation).size(), sent + 1);
}

// Expects the `kind` and `row` columns that addRowsOnEachKeyboard sets up.
void anActionTakesTheWordBeingComposed()
{
    QFETCH(Kind, kind);
    QFETCH(QString, row);
    takesTheWordOnce(kind, actions()[row], [&](Journey &journey) { journey.tap(actions()[row].button); });
}

} // namespace composing
