/*
 * Shows a message of 40,000 characters and reads the text document behind its label, to see how
 * much is really laid out when collapsed, expanded and collapsed again.
 */
#include "model/vo/card/WallMessageVO.h"
#include "support/Test.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"
#include "support/view/Stage.h"

#include <QQuickTextDocument>
#include <QTextDocument>

class BaseMessagePreviewerTest : public QObject
{
    Q_OBJECT

private slots:
    // A text may be long beyond reading: its label holds only the beginning until the user asks for the rest.
    void aLongTextIsLaidOutWholeOnlyWhenShownWhole()
    {
        const AppFixture app;
        const QString text = QString("Kiwi, fig and plum. ").repeated(2000);
        // Declared before the stage, so the card outlives the item that is given a plain pointer
        // to it.
        const auto card = rows::as<WallMessageVO>(rows::card({.text = text}));
        Stage stage;
        stage.show("MessageTextPreviewer { width: 360 }",
                   {{"selectedMessage", QVariant::fromValue(card.get())}});
        // The document is looked up once and kept by reference, so it has to stay the same object
        // while the taps change its text.
        const QTextDocument &document = *stage.item("messageLabel")
                                             ->childItems()
                                             .constFirst()
                                             ->property("textDocument")
                                             .value<QQuickTextDocument *>()
                                             ->textDocument();
        const auto shown = [&] { return document.toPlainText(); };

        QVERIFY(shown().size() < 2000);
        // Its last line shown ends in "…".
        QVERIFY(shown().endsWith(QChar(0x2026)));
        // Without the ellipsis, what is left must be an exact beginning of the text.
        QVERIFY(text.startsWith(shown().chopped(1)));
        stage.tap("isMessageCollapsed");
        QCOMPARE(shown(), text);
        stage.tap("isMessageCollapsed");
        QVERIFY(shown().size() < 2000);
    }
};

KAMRO_TEST(BaseMessagePreviewerTest)
#include "BaseMessagePreviewerTest.moc"
