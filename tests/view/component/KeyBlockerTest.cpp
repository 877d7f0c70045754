#include "support/Test.h"
#include "support/app/AppFixture.h"
#include "support/view/Stage.h"

#include <QInputMethodEvent>

namespace {

// As a platform's input context sends it: to the object that has the focus, past the application's event
// filters.
void sendFromInputMethod(const QString &composing, const QString &committed = {})
{
    QInputMethodEvent event(composing, {});
    event.setCommitString(committed);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
}

} // namespace

class KeyBlockerTest : public QObject
{
    Q_OBJECT

private slots:
    // A screen may give way to the next while the spinner shows. As the focus leaves the compose bar, Qt has
    // the input method commit the word that it is composing, and the word must reach the bar and its holder.
    void theWordBeingComposedIsCommittedWhileNoKeyGetsThrough()
    {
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
        stage.fill("commentText", "see you ");
        sendFromInputMethod("tomorr");
        root->setProperty("isBusy", true);

        stage.type("x");
        QCOMPARE(stage.value("commentText", "text"), "see you ");

        // Qt asks for the commit before the input lets the focus go.
        sendFromInputMethod({}, "tomorr");
        stage.item("send")->forceActiveFocus();
        QCOMPARE(stage.value("commentText", "text"), "see you tomorr");
        QCOMPARE(root->property("draft"), "see you tomorr");
    }
};

KAMRO_TEST(KeyBlockerTest)
#include "KeyBlockerTest.moc"
