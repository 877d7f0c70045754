#include "support/ScratchDesktop.h"
#include "support/view/Journey.h"

#include <QAccessible>
#include <QProcess>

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

using Kind = ComposingKeyboard::Kind;

// Each row of `rows` on each kind of keyboard, named "KIND: ROW".
void addRowsOnEachKeyboard(const QStringList &rows, const QList<Kind> &only = {})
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

// Whatever the keyboard still had to send has come, however late, and the screen is at rest.
void letTheKeyboardFinish(Journey &journey)
{
    QVERIFY(journey.waitUntil([&] { return journey.keyboard().hasSentAll(); }));
    journey.settle();
    QCoreApplication::processEvents();
}

// The word being composed in the focused input.
QString composingText()
{
    const QObject *input = QGuiApplication::focusObject();
    return input ? input->property("preeditText").toString() : QString();
}

// The text and the word being composed in the focused input.
QString focusedText()
{
    const QObject *input = QGuiApplication::focusObject();
    return input ? input->property("text").toString() + composingText() : QString();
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

// Keys on the display's own keyboard, which go through its input method.
void pressKeys(const QStringList &keys)
{
    QCOMPARE(QProcess::execute("xdotool", QStringList{"key", "--delay", "40"} + keys), 0);
}

// The 2-set keys of "안녕 한", then of "글", which the Hangul engine keeps composing.
const QStringList HANGUL_KEYS{"d", "k", "s", "s", "u", "d", "space", "g", "k", "s", "r", "m", "f"};

} // namespace

// A phone's keyboard composes the word under the cursor, which the input shows but does not hold. Each action
// that reads an input takes the word with it, whether the keyboard has committed it or not, exactly once, and
// leaves nothing behind to be committed later. A tap that is no action leaves the word where it is, once.
class ComposingJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    // Each action on each kind of keyboard, a function for each kind: a function of them all would outlast
    // QtTest's watchdog on a slow build.
    void anActionTakesTheWordBeingComposedOnHangul_data()
    {
        addRowsOnEachKeyboard(actions().keys(), {Kind::Hangul});
    }
    void anActionTakesTheWordBeingComposedOnHangul() { anActionTakesTheWordBeingComposed(); }
    void anActionTakesTheWordBeingComposedOnSlowHangul_data()
    {
        addRowsOnEachKeyboard(actions().keys(), {Kind::SlowHangul});
    }
    void anActionTakesTheWordBeingComposedOnSlowHangul() { anActionTakesTheWordBeingComposed(); }
    void anActionTakesTheWordBeingComposedOnADroppingEngine_data()
    {
        addRowsOnEachKeyboard(actions().keys(), {Kind::Dropping});
    }
    void anActionTakesTheWordBeingComposedOnADroppingEngine() { anActionTakesTheWordBeingComposed(); }
    void anActionTakesTheWordBeingComposedOnAndroid_data()
    {
        addRowsOnEachKeyboard(actions().keys(), {Kind::Android});
    }
    void anActionTakesTheWordBeingComposedOnAndroid() { anActionTakesTheWordBeingComposed(); }

    // Without a tap: Return in a one-line input, Ctrl+Return in the compose bar, Space on a button that has
    // the focus, or an assistant's press.
    void aKeyOrAnAssistantTakesTheWord_data()
    {
        addRowsOnEachKeyboard({"Return", "Ctrl+Return", "Space", "assistant"});
    }

    void aKeyOrAnAssistantTakesTheWord()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, row);
        const Action &action = actions()[row == "Return" ? "joining a room" : "the wall's send"];
        // As a screen reader has it, from the start.
        QAccessible::setActive(row == "assistant");
        takesTheWordOnce(kind, action, [&](Journey &journey) {
            if (row == "Return") {
                journey.press(Qt::Key_Return);
            } else if (row == "Ctrl+Return") {
                journey.press(Qt::Key_Return, Qt::ControlModifier);
            } else if (row == "Space") {
                journey.press(Qt::Key_Tab);
                QCOMPARE(QGuiApplication::focusObject(), journey.item(action.button));
                journey.press(Qt::Key_Space);
            } else {
                QAccessibleInterface *button =
                    QAccessible::queryAccessibleInterface(journey.item(action.button));
                QVERIFY(button && button->actionInterface());
                button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            }
        });
    }

    // A tap on the title, or in the text to move its cursor: the word stays, committed or still composing.
    void aTapThatIsNoActionLeavesTheWordOnce_data() { addRowsOnEachKeyboard({"title", "commentText"}); }

    void aTapThatIsNoActionLeavesTheWordOnce()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, row);
        demo::DemoService service;
        Journey journey(service);
        journey.keyboard().setKind(kind);
        QVERIFY(journey.startInRoom());
        journey.fill("commentText", "안녕 한");
        journey.compose("글");

        journey.tap(row);
        letTheKeyboardFinish(journey);
        journey.tap("commentText");
        letTheKeyboardFinish(journey);

        QCOMPARE(focusedText(), "안녕 한글");
        QVERIFY(service.requests("New_AddFeedback").isEmpty());
    }

    // The same, through the display's real IBus daemon and its Hangul engine. Each check ends with a key that
    // the engine takes after whatever it still had to commit, so that a late copy cannot come after it.
    void typesThroughTheHangulEngine()
    {
        if (!test::isOnHangulKeyboard(this))
            return;
        demo::DemoService service;
        Journey journey(service);
        QVERIFY(journey.startInRoom());
        const auto typeInto = [&](const QString &input) {
            journey.tap(input);
            pressKeys({"ctrl+a", "BackSpace"});
            // The spinner takes every key.
            QVERIFY(journey.seesNo("spinner"));
            pressKeys(HANGUL_KEYS);
            QVERIFY(journey.waitUntil([] { return composingText() == "글"; }));
            QCOMPARE(journey.value(input, "text"), "안녕 한");
        };
        const auto spaceAfter = [&](const QString &input, const QString &text) {
            pressKeys({"space"});
            QVERIFY(journey.waitUntil([&] { return journey.value(input, "text").toString().endsWith(' '); }));
            QCOMPARE(journey.value(input, "text"), text + ' ');
            QCOMPARE(composingText(), "");
        };

        journey.longPress(QString("=") + demo::cards::text);
        journey.tap("editCard");
        QVERIFY(journey.reaches("EditCardView"));
        journey.tap("description");
        pressKeys({"Hangul"});
        typeInto("description");
        journey.tap("save");
        QVERIFY(journey.waitUntil([&] { return !service.requests("New_EditMessage").isEmpty(); }));
        QCOMPARE(service.requests("New_EditMessage").last()["NewMessage"], "안녕 한글");
        QVERIFY(journey.reaches("CardsView"));
        journey.tap("commentText");
        spaceAfter("commentText", "");

        typeInto("commentText");
        journey.tap("sendComment");
        QVERIFY(journey.waitUntil([&] { return !service.requests("New_AddFeedback").isEmpty(); }));
        QCOMPARE(service.requests("New_AddFeedback").last()["input"], "안녕 한글");
        spaceAfter("commentText", "");

        for (const QString &tapped : {"title", "commentText"}) {
            typeInto("commentText");
            journey.tap(tapped);
            journey.tap("commentText");
            spaceAfter("commentText", "안녕 한글");
        }
    }

private:
    static void anActionTakesTheWordBeingComposed()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, row);
        takesTheWordOnce(kind, actions()[row], [&](Journey &journey) { journey.tap(actions()[row].button); });
    }

    // Fills the action's input, composes its word on that kind of keyboard, and acts by `act`: the word goes
    // out once, and nothing of it is left behind.
    static void takesTheWordOnce(Kind kind, const Action &action, const std::function<void(Journey &)> &act)
    {
        demo::DemoService service;
        Journey journey(service);
        journey.keyboard().setKind(kind);
        action.open(journey);
        if (QTest::currentTestFailed())
            return;

        journey.fill(action.input, action.written);
        journey.compose(action.word);
        const qsizetype sent = service.requests(action.operation).size();
        act(journey);
        if (QTest::currentTestFailed())
            return;

        QVERIFY(journey.waitUntil([&] { return service.requests(action.operation).size() == sent + 1; }));
        QCOMPARE(service.requests(action.operation).last()[action.parameter], action.written + action.word);
        letTheKeyboardFinish(journey);
        expectNothingLeft(journey, action);
        if (action.input == "commentText") {
            QCOMPARE(journey.value("commentText", "text"), "");
            QCOMPARE(composingText(), "");
        }
        QCOMPARE(service.requests(action.operation).size(), sent + 1);
    }
};

KAMRO_TEST(ComposingJourneyTest)
#include "ComposingJourneyTest.moc"
