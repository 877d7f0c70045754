#include "demo-service/DemoService.h"
#include "kit/collections/ObservableList.h"
#include "model/vo/comment/WallCommentVO.h"
#include "support/FakeRuntime.h"
#include "support/Test.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"
#include "support/view/Stage.h"
#include "view/component/text/LinkTextDocument.h"

#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The pictures of the stand-in's emoji set, which has a seedling but no sunflower.
class EmojiHost
{
public:
    EmojiHost() { qputenv("KAMRO_EMOJI_URL", service.url().toString().toUtf8()); }
    ~EmojiHost() { qunsetenv("KAMRO_EMOJI_URL"); }

    demo::DemoService service;
};

QTextDocument &documentOf(const QQuickItem &field)
{
    const QQuickItem *label = field.childItems().constFirst();
    return *label->property("textDocument").value<QQuickTextDocument *>()->textDocument();
}

QImage shownPicture(QTextDocument &document, const QString &code)
{
    return document.resource(QTextDocument::ImageResource, QUrl("emoji:" + code)).value<QImage>();
}

bool shows(const QImage &shot, QColor colour)
{
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

class LinkTextFieldTest : public QObject
{
    Q_OBJECT

private slots:
    void emojiComeAsPicturesOrElseAsTheirCharacters()
    {
        const AppFixture app;
        const EmojiHost host;
        Stage stage;
        QQuickItem *field = stage.show("LinkTextField { width: 340 }",
                                       {{"source", QString::fromUtf8("Beds 🌱, sun 🌻 <b>&amp;</b>")}});
        QTextDocument &document = documentOf(*field);

        // The seedling arrives from the set and is drawn; the sunflower, which the set lacks, stays a
        // character.
        QVERIFY(stage.waitUntil([&] { return shows(stage.window().grabWindow(), QColor(0x77B255)); }));
        const QImage sunflower = shownPicture(document, "1f33b");
        QVERIFY(!sunflower.isNull());
        QVERIFY(sunflower.pixelColor(36, 36).alpha() > 0);
        QCOMPARE(document.toPlainText(), QString::fromUtf8("Beds \uFFFC, sun \uFFFC <b>&amp;</b>"));
        // The label is as wide as its text, not as its room.
        QVERIFY(field->implicitWidth() < 300);
    }

    // A long text names the same few emoji again and again.
    void eachEmojiIsOnePictureAndOneThatArrivesLeavesTheTextAsItIs()
    {
        const AppFixture app;
        const EmojiHost host;
        QString text;
        for (int line = 0; line < 300; ++line)
            text += QString::fromUtf8("Beds 🌱 sun 😀 rain ❤️ www.garden.example\n");
        Stage stage;
        QQuickItem *field = stage.show("LinkTextField { width: 340 }", {{"source", text}});
        QTextDocument &document = documentOf(*field);
        const auto *pictures = field->findChild<LinkTextDocument *>();
        QCOMPARE(LinkTextDocument::pictureCodes(pictures->markup()), (QStringList{"1f331", "1f600", "2764"}));
        // Each line is a paragraph, laid out by itself, and each picture a character of it, which takes no
        // frame of its own for the label to walk through whenever it draws.
        QCOMPARE(document.blockCount(), 301);
        QVERIFY(document.rootFrame()->childFrames().isEmpty());

        // The seedling is drawn once it arrives, in the same blocks: the text was not read in again.
        document.firstBlock().setUserState(1);
        QVERIFY(stage.waitUntil([&] { return shows(stage.window().grabWindow(), QColor(0x77B255)); }));
        QCOMPARE(document.firstBlock().userState(), 1);
        QCOMPARE(pictures->links().size(), 300);
    }

    // Blanks show as in the wall's plain rows, beside links and emoji too.
    void showsTheTextAsTyped_data()
    {
        QTest::addColumn<QString>("text");

        QTest::newRow("runs of blanks and a line that begins with some") << "kiwi   fig\n  plum";
        QTest::newRow("tabs") << "\tkiwi\t\tfig";
        QTest::newRow("blanks at both ends") << "   plum  ";
        QTest::newRow("blanks beside a link and an emoji")
            << QString::fromUtf8("fig  www.Garden.example  🌱  plum");
    }

    void showsTheTextAsTyped()
    {
        QFETCH(QString, text);
        const AppFixture app;
        Stage stage;
        QQuickItem *field = stage.show("LinkTextField { width: 340 }", {{"source", text}});
        // Where the emoji stands as a picture.
        QCOMPARE(documentOf(*field).toPlainText(),
                 QString(text).replace(QString::fromUtf8("🌱"), QString(QChar::ObjectReplacementCharacter)));
    }

    void linksOpenTakeTheirColourAndRightToLeftTextKeepsItsSide()
    {
        const AppFixture app;
        Stage stage;
        QQuickItem *field =
            stage.show("LinkTextField { width: 340 }", {{"source", "www.Garden.example/Beds"}});
        stage.tap("=www.Garden.example/Beds");
        QCOMPARE(fake<FakeRuntime>().openedUrls, QList<QUrl>{QUrl("http://www.garden.example/Beds")});
        // On a comment of the user's own, links take the bubble's text colour.
        field->setProperty("linkColor", QColor(Qt::red));
        QVERIFY(stage.waitUntil([&] { return shows(stage.window().grabWindow(), Qt::red); }));

        field->setProperty("source", QString::fromUtf8("שלום 🌱"));
        QCOMPARE(field->childItems().constFirst()->property("horizontalAlignment").toInt(),
                 int(Qt::AlignRight));
    }

    void theKeyboardGoesFromLinkToLink()
    {
        const AppFixture app;
        Stage stage;
        stage.show(
            "Column { LinkTextField { objectName: 'field'; width: 340; source: 'See www.Garden.example and "
            "https://b.example/x 🌱' } SimpleLabelButtonSkin { objectName: 'after'; text: 'After' } }");
        QQuickItem *field = stage.item("field");
        QTRY_VERIFY(field->activeFocusOnTab());
        const auto focusedName = [&] { return stage.window().activeFocusItem()->objectName(); };

        stage.press(Qt::Key_Tab);
        QCOMPARE(focusedName(), "field");
        stage.press(Qt::Key_Return);
        stage.press(Qt::Key_Tab);
        QCOMPARE(focusedName(), "field");
        stage.press(Qt::Key_Space);
        QCOMPARE(fake<FakeRuntime>().openedUrls,
                 (QList<QUrl>{QUrl("http://www.garden.example"), QUrl("https://b.example/x")}));
        stage.press(Qt::Key_Tab);
        QCOMPARE(focusedName(), "after");
        stage.press(Qt::Key_Backtab);
        QCOMPARE(focusedName(), "field");
        QCOMPARE(field->property("focusedLink").toInt(), 0);
    }

    // Rows come and go under the pictures as they arrive, as when a long thread is flicked through.
    void aLongThreadWithEmojiPicturesScrollsThrough()
    {
        const AppFixture app;
        const EmojiHost host;
        kit::ObservableList<WallCommentVO> comments;
        kit::Items<WallCommentVO> rows;
        const QStringList emoji{"🌱", "😀", "❤️", "👍", "🌻", "1️⃣"};
        for (int id = 1; id <= 10'000; ++id) {
            const QString text = (id % 7 == 0 ? "שלום " : "Comment ") + QString::number(id) + " "
                                 + emoji.at(id % emoji.size()) + " www.garden.example "
                                 + emoji.at((id / 3) % emoji.size());
            rows.push_back(
                rows::as<WallCommentVO>(rows::comment({.id = id, .text = text, .author = 7 + id % 3})));
        }
        comments.append(rows);

        Stage stage;
        QQuickItem *list =
            stage.show("MobileActionList { width: 360; height: 640; delegate: BaseCommentItemRenderer {} }",
                       {{"model", QVariant::fromValue(static_cast<QAbstractListModel *>(&comments))}});
        QVERIFY(list);
        for (int step = 0; step < 60; ++step) {
            list->setProperty("contentY", list->property("contentY").toDouble() - 400 - step % 5 * 3000);
            QCoreApplication::processEvents();
            stage.window().grabWindow();
        }
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QVERIFY(stage.waitUntil([&] { return shows(stage.window().grabWindow(), QColor(0x77B255)); }));
    }
};

KAMRO_TEST(LinkTextFieldTest)
#include "LinkTextFieldTest.moc"
