#include "support/Test.h"
#include "support/app/AppFixture.h"
#include "support/view/Stage.h"

namespace {

using Kind = ComposingKeyboard::Kind;

// The compose bar, a button and a blocker, as the busy spinner has it, with the bar's draft and the word
// "tomorr" being composed on that kind of keyboard.
struct Scene
{
    explicit Scene(Kind kind)
    {
        stage.keyboard().setKind(kind);
        stage.fill("commentText", "see you ");
        stage.compose("tomorr");
    }

    void setBusy(bool isBusy) { root->setProperty("isBusy", isBusy); }
    QVariant text() const { return stage.value("commentText", "text"); }
    QVariant draft() const { return root->property("draft"); }
    QVariant composing() const { return QGuiApplication::focusObject()->property("preeditText"); }
    // Whatever the keyboard still had to commit has come, however late.
    void letTheKeyboardFinish()
    {
        QVERIFY(stage.waitUntil([&] { return stage.keyboard().hasSentAll(); }));
        QCoreApplication::processEvents();
    }

    // The user writes on: a word of their own goes in.
    void expectTheNextWordToGoIn()
    {
        stage.compose("ow");
        QCOMPARE(composing(), "ow");
        QGuiApplication::inputMethod()->commit();
        letTheKeyboardFinish();
        QCOMPARE(text(), "see you tomorrow");
        QCOMPARE(draft(), "see you tomorrow");
    }

    const AppFixture app;
    Stage stage;
    QQuickItem *root = stage.show(R"(Column {
        id: root
        property string draft
        property alias isBusy: blocker.active
        WallTextInputComponent { width: 360; onCommentEdited: root.draft = commentText }
        SendMessageButton { objectName: "send" }
        KeyBlocker { id: blocker }
    })");
};

} // namespace

class KeyBlockerTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheWordBeingComposedAndLetsNothingTypedThrough_data() { ComposingKeyboard::addKindColumn(); }

    // While the spinner shows, nothing typed reaches the compose bar, from a hardware keyboard or from one
    // that composes. The word being composed as it rises stays in the bar; what was composed under it is gone
    // when it goes, and so is any copy of it that the keyboard commits late.
    void keepsTheWordBeingComposedAndLetsNothingTypedThrough()
    {
        QFETCH(Kind, kind);
        Scene scene(kind);
        scene.setBusy(true);
        QCOMPARE(scene.text(), "see you tomorr");
        QCOMPARE(scene.draft(), "see you tomorr");

        scene.stage.type("x");
        scene.stage.compose("ow");
        // Qt has the input method commit before the input lets the focus go.
        scene.stage.item("send")->forceActiveFocus();
        scene.stage.item("commentText")->forceActiveFocus();
        scene.stage.compose("at");
        QCOMPARE(scene.text(), "see you tomorr");
        QCOMPARE(scene.composing(), "");

        scene.setBusy(false);
        scene.letTheKeyboardFinish();
        QCOMPARE(scene.stage.keyboard().composing(), "");
        QCOMPARE(scene.text(), "see you tomorr");
        scene.expectTheNextWordToGoIn();
    }

    void keepsWhatEachOfSpinnersInARowDrops_data() { ComposingKeyboard::addKindColumn(); }

    // The spinner goes, shows again and goes before the keyboard's late copy of what was composed under it
    // comes: the copy is dropped all the same.
    void keepsWhatEachOfSpinnersInARowDrops()
    {
        QFETCH(Kind, kind);
        Scene scene(kind);
        scene.setBusy(true);
        scene.stage.compose("ow");
        scene.setBusy(false);
        scene.setBusy(true);
        scene.setBusy(false);

        scene.letTheKeyboardFinish();
        QCOMPARE(scene.text(), "see you tomorr");
        QCOMPARE(scene.composing(), "");
        scene.expectTheNextWordToGoIn();
    }
};

KAMRO_TEST(KeyBlockerTest)
#include "KeyBlockerTest.moc"
