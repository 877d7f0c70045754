/*
 * Types into text inputs on a stage and checks their text, alignment and focus. One test runs the
 * same steps on a single-line and a multi-line input bound to a shared draft; the other checks
 * that a form scrolls along with the focus.
 */
#include "support/Test.h"
#include "support/app/AppFixture.h"
#include "support/view/Stage.h"

class TextInputsTest : public QObject
{
    Q_OBJECT

private slots:
    void anInputFollowsItsStateAndTheDirectionOfItsText_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("one line") << QByteArray("SimpleBorderNativeTextInputMobileSkin");
        QTest::newRow("several lines") << QByteArray("MultyLineTextAreaSkin");
    }

    void anInputFollowsItsStateAndTheDirectionOfItsText()
    {
        QFETCH(QByteArray, type);
        const AppFixture app;
        Stage stage;
        QQuickItem *root = stage.show(
            R"(Row {
            id: root
            property string draft
            )"
            + type
            + R"( { objectName: "draft"; prompt: "Write"; text: root.draft; onTextEdited: root.draft = text }
            SendMessageButton { objectName: "send"; onClicked: root.draft = "" }
        })");
        // Reads whichever item has the focus, so it must be called while the input has it.
        const auto alignment = [&] {
            return stage.window().activeFocusItem()->property("horizontalAlignment").toInt();
        };

        stage.fill("draft", "\u05D0b");
        QCOMPARE(root->property("draft"), "\u05D0b");
        QCOMPARE(alignment(), Qt::AlignRight);

        stage.tap("send");
        QVERIFY(stage.sees("=Write"));
        // Typed without tapping the input again, so it must have kept the focus through the tap on
        // the button. The leading digit gives left alignment, though a Hebrew letter follows;
        // above, a leading Hebrew letter gave right.
        stage.type("1\u05D0");
        QCOMPARE(root->property("draft"), "1\u05D0");
        QCOMPARE(alignment(), Qt::AlignLeft);

        stage.press(Qt::Key_Tab);
        QCOMPARE(stage.window().activeFocusItem()->objectName(), "send");
        stage.press(Qt::Key_Backtab);
        stage.type("2");
        // Only the end is checked, so it passes whether the 2 is added to the text or replaces it.
        QVERIFY(root->property("draft").toString().endsWith('2'));
    }

    void aFormScrollsToTheFieldThatHasTheFocus()
    {
        const AppFixture app;
        Stage stage;
        stage.show(R"(FormColumn {
            anchors.fill: parent
            JoinTextInputMobileSkin { objectName: "first" }
            Item { implicitHeight: 900 }
            JoinTextInputMobileSkin { objectName: "last" }
        })");

        stage.tap("first");
        stage.press(Qt::Key_Tab);

        // The 900 high item keeps the two fields apart, so seeing the last without the first
        // proves the scroll.
        QVERIFY(stage.item("last") && !stage.item("first"));
    }
};

KAMRO_TEST(TextInputsTest)
#include "TextInputsTest.moc"
