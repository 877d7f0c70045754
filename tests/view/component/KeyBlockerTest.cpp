#include "support/Test.h"
#include "support/app/AppFixture.h"
#include "support/view/Stage.h"

class KeyBlockerTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheWordBeingComposedAndLetsNothingTypedThrough_data()
    {
        QTest::addColumn<ComposingKeyboard::Kind>("kind");
        QTest::newRow("Hangul") << ComposingKeyboard::Kind::Hangul;
        QTest::newRow("dropping") << ComposingKeyboard::Kind::Dropping;
        QTest::newRow("Android") << ComposingKeyboard::Kind::Android;
    }

    // While the spinner shows, nothing typed reaches the compose bar, from a hardware keyboard or from one
    // that composes. The word being composed as it rises stays in the bar; what was composed under it is gone
    // when it goes, and so is any copy of it that the keyboard commits late.
    void keepsTheWordBeingComposedAndLetsNothingTypedThrough()
    {
        QFETCH(ComposingKeyboard::Kind, kind);
        const AppFixture app;
        Stage stage;
        stage.keyboard().setKind(kind);
        QQuickItem *root = stage.show(R"(Column {
            id: root
            property string draft
            property alias isBusy: blocker.active
            WallTextInputComponent { width: 360; onCommentEdited: root.draft = commentText }
            SendMessageButton { objectName: "send" }
            KeyBlocker { id: blocker }
        })");
        stage.fill("commentText", "see you ");
        stage.compose("tomorr");
        root->setProperty("isBusy", true);
        QCOMPARE(stage.value("commentText", "text"), "see you tomorr");
        QCOMPARE(root->property("draft"), "see you tomorr");

        stage.type("x");
        stage.compose("ow");
        // Qt has the input method commit before the input lets the focus go.
        stage.item("send")->forceActiveFocus();
        stage.item("commentText")->forceActiveFocus();
        stage.compose("at");
        QCOMPARE(stage.value("commentText", "text"), "see you tomorr");
        QCOMPARE(QGuiApplication::focusObject()->property("preeditText"), "");

        root->setProperty("isBusy", false);
        QCoreApplication::processEvents();
        QCOMPARE(stage.keyboard().composing(), "");
        QCOMPARE(stage.value("commentText", "text"), "see you tomorr");
        stage.compose("ow");
        QCOMPARE(QGuiApplication::focusObject()->property("preeditText"), "ow");
        QGuiApplication::inputMethod()->commit();
        QCoreApplication::processEvents();
        QCOMPARE(stage.value("commentText", "text"), "see you tomorrow");
        QCOMPARE(root->property("draft"), "see you tomorrow");
    }
};

KAMRO_TEST(KeyBlockerTest)
#include "KeyBlockerTest.moc"
