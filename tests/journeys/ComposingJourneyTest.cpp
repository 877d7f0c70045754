#include "journeys/ComposingJourney.h"
#include "support/ScratchDesktop.h"

#include <QAccessible>
#include <QProcess>

using namespace composing;

namespace {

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
    // Each action on the keyboards that send no late copy, a function for each kind, as a function of them
    // all would outlast QtTest's watchdog on a slow build. The Hangul engine's have a journey of their own.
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
};

KAMRO_TEST(ComposingJourneyTest)
#include "ComposingJourneyTest.moc"
