#include "demo-service/DemoService.h"
#include "kit/collections/ObservableList.h"
#include "model/vo/comment/WallCommentVO.h"
#include "support/FakeRuntime.h"
#include "support/Test.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"
#include "support/view/Stage.h"
#include "view/component/text/EmojiLayer.h"
#include "view/component/text/EmojiPictures.h"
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

// The codes of the document's pictures, each once, in the order of their first use.
QStringList pictureCodes(const QTextDocument &document)
{
    QStringList codes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            if (part.fragment().charFormat().isImageFormat())
                codes << part.fragment().charFormat().toImageFormat().name().mid(QString("emoji:").size());
        }
    }
    codes.removeDuplicates();
    return codes;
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

// A field of the text on white, as wide as a comment's and as high as its text.
QQuickItem *onWhite(Stage &stage, const QString &text, QColor ink = Qt::black)
{
    return stage.show(R"(Rectangle {
            property alias source: field.source
            property alias ink: field.color
            color: "white"; width: 340; height: field.height
            LinkTextField { id: field; width: 340 }
        })",
                      {{"source", text}, {"ink", ink}});
}

// Where a drawing has pixels that pass: its columns and its rows that hold any.
struct Ink
{
    QList<int> columns;
    QList<int> rows;
    int pixels = 0;
};

Ink inkOf(const QImage &shot, const std::function<bool(QColor)> &passes)
{
    Ink ink;
    QList<bool> rows(shot.height());
    for (int x = 0; x < shot.width(); ++x) {
        bool column = false;
        for (int y = 0; y < shot.height(); ++y) {
            if (!passes(shot.pixelColor(x, y)))
                continue;
            column = rows[y] = true;
            ++ink.pixels;
        }
        if (column)
            ink.columns << x;
    }
    for (int y = 0; y < shot.height(); ++y) {
        if (rows[y])
            ink.rows << y;
    }
    return ink;
}

// The emoji are of strong colours, the text is not.
bool isColourful(QColor pixel)
{
    return pixel.hsvSaturationF() > 0.35 && pixel.valueF() > 0.2;
}

// Runs of places no further apart than `gap`, such as the columns of each picture.
int runsOf(const QList<int> &places, int gap = 1)
{
    int runs = 0;
    for (qsizetype at = 0; at < places.size(); ++at)
        runs += at == 0 || places[at] > places[at - 1] + gap;
    return runs;
}

QString codesOf(const QList<int> &places)
{
    QStringList texts;
    for (const int place : places)
        texts << QString::number(place);
    return texts.join(' ');
}

// The first and last place of each run of places, such as the columns of each picture.
QList<std::pair<int, int>> spansOf(const QList<int> &places)
{
    QList<std::pair<int, int>> spans;
    for (qsizetype at = 0; at < places.size(); ++at) {
        if (at == 0 || places[at] > places[at - 1] + 1)
            spans.append({places[at], places[at]});
        else
            spans.last().second = places[at];
    }
    return spans;
}

// Whether two drawings hold each thing that they draw in the same columns: as many runs of ink, each within
// two pixels of the other's at either edge. A picture keeps a room of whole pixels on the line, where the
// font advances by fractions, so along a line of pictures alone the two drift apart by a pixel now and then:
// each run is measured against the shift of the run before it.
bool isInTheSameColumns(const QList<int> &some, const QList<int> &others)
{
    const auto one = spansOf(some);
    const auto other = spansOf(others);
    if (one.size() != other.size())
        return false;
    std::pair<int, int> shift;
    for (qsizetype at = 0; at < one.size(); ++at) {
        const std::pair<int, int> next{one[at].first - other[at].first, one[at].second - other[at].second};
        if (std::abs(next.first - shift.first) > 2 || std::abs(next.second - shift.second) > 2)
            return false;
        shift = next;
    }
    return true;
}

// Whether two drawings hold their ink in the same places, give or take a pixel or two at the edges of each
// thing drawn: a picture keeps a room of whole pixels on the line, where the font advances by fractions.
bool isAlike(const QList<int> &some, const QList<int> &others)
{
    const QSet<int> one(some.cbegin(), some.cend());
    const QSet<int> other(others.cbegin(), others.cend());
    const auto strays = [](const QSet<int> &places, const QSet<int> &near) {
        return std::ranges::count_if(places, [&](int place) {
            return !near.contains(place) && !near.contains(place - 1) && !near.contains(place + 1);
        });
    };
    QList<int> both = (one | other).values();
    std::ranges::sort(both);
    return strays(one, other) + strays(other, one) <= 2 + 2 * runsOf(both);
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
        const QImage sunflower = EmojiPictures::instance().picture("1f33b");
        QVERIFY(!sunflower.isNull());
        QVERIFY(sunflower.pixelColor(36, 36).alpha() > 0);
        QCOMPARE(document.toPlainText(), QString::fromUtf8("Beds \uFFFC, sun \uFFFC <b>&amp;</b>"));
        // The label is as wide as its text, not as its room.
        QVERIFY(field->implicitWidth() < 300);
    }

    // The set's pictures too show as often as typed, and where, whichever way the line runs.
    void aPictureOfTheSetShowsAsOftenAsTypedInEitherDirection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("left to right") << QString::fromUtf8("Beds 🌱🌱🌱 ok") << 3;
        QTest::newRow("right to left") << QString::fromUtf8("שלום 🌱🌱 עולם") << 2;
    }

    void aPictureOfTheSetShowsAsOftenAsTypedInEitherDirection()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        const AppFixture app;
        const EmojiHost host;
        Stage stage;
        QQuickItem *field = onWhite(stage, text);
        const auto isSeedling = [](QColor pixel) {
            return pixel.hsvSaturationF() > 0.35 && std::abs(pixel.hsvHue() - QColor(0x77B255).hsvHue()) < 15;
        };
        QImage shot;
        QVERIFY(stage.waitUntil([&] {
            shot = stage.window().grabWindow().copy(0, 0, 340, qCeil(field->height()));
            // The seedling's two leaves stand a pixel apart.
            return runsOf(inkOf(shot, isSeedling).columns, 2) == count;
        }));
        // Between the words, over none of them.
        const Ink words =
            inkOf(shot, [](QColor pixel) { return pixel.valueF() < 0.5 && pixel.hsvSaturationF() < 0.2; });
        const QList<int> seedlings = inkOf(shot, isSeedling).columns;
        QVERIFY(std::ranges::none_of(seedlings, [&](int column) { return words.columns.contains(column); }));
    }

    // A field that lives long, as a comment's that is edited, holds the textures of what it shows now and no
    // more; and a picture of the set that arrived while it showed something else is the set's when it comes
    // back.
    void aFieldHoldsOnlyThePicturesThatItShows()
    {
        const AppFixture app;
        EmojiHost host;
        const QString seedling = "emoji/v1/72x72/1f331.png";
        host.service.stall(seedling);
        Stage stage;
        QQuickItem *field = onWhite(stage, QString::fromUtf8("Beds 🌱"));
        const auto *layer = field->findChild<EmojiLayer *>();
        for (const QString &emoji : {"😀", "👍", "🌻", "🎉", "🍎", "🐝", "🌧️", "🌞"}) {
            field->setProperty("source", QString::fromUtf8("Sun ") + emoji + emoji);
            stage.window().grabWindow();
        }
        QSignalSpy arrived(&EmojiPictures::instance(), &EmojiPictures::arrived);
        QVERIFY(stage.waitUntil([&] { return !host.service.requests(seedling).isEmpty(); }));
        host.service.release(seedling);
        QVERIFY(stage.waitUntil([&] { return arrived.contains({"1f331"}); }));
        QCOMPARE(layer->textureCount(), 1);

        field->setProperty("source", QString::fromUtf8("Beds 🌱"));
        QVERIFY(stage.waitUntil([&] { return shows(stage.window().grabWindow(), QColor(0x77B255)); }));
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
        QCOMPARE(pictureCodes(document), (QStringList{"1f331", "1f600", "2764"}));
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

    // Without a host, each emoji is drawn as often as it was typed, where the emoji font would draw it, and
    // each sequence that the font draws as one picture is one: the same colours in the same columns and rows
    // as a plain label of the same text. The plain label's font gives the emoji selector to another font than
    // the character before it, so it is shown the text without selectors, which it then draws whole.
    void drawsEmojiAsOftenAndWhereTheFontDoes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");

        QTest::newRow("one, again and again") << QString::fromUtf8("😀😀😀") << 340;
        QTest::newRow("again and again in a sentence") << QString::fromUtf8("haha 😂😂😂 ok") << 340;
        QTest::newRow("hearts with their selectors") << QString::fromUtf8("❤️❤️❤️") << 340;
        QTest::newRow("a flag of the ten, twice") << QString::fromUtf8("🇺🇸🇺🇸") << 340;
        QTest::newRow("two runs of repeats") << QString::fromUtf8("card 😀😀😀 end 👍👍") << 340;
        QTest::newRow("joined sequences")
            << QString::fromUtf8("family 👨‍👩‍👧‍👦 flag 🏳️‍🌈 coder 🧑‍💻")
            << 340;
        QTest::newRow("a skin tone and other flags")
            << QString::fromUtf8("thumb 👍🏽 flags 🇮🇱🇧🇷🇺🇦") << 340;
        QTest::newRow("right to left") << QString::fromUtf8("שלום 😀😂 עולם") << 340;
        QTest::newRow("right to left, a skin tone between letters")
            << QString::fromUtf8("אבג👍🏽דהו") << 340;
        QTest::newRow("right to left, Arabic") << QString::fromUtf8("مرحبا 😀😂 بالعالم") << 340;
        QTest::newRow("lines of emoji alone") << QString::fromUtf8("🌻").repeated(25) + "\n" + "🌱 ok" << 340;
        QTest::newRow("Arabic-Indic digits about an emoji, left to right")
            << QString::fromUtf8("abc ٣😀٣ def") << 340;
        QTest::newRow("Arabic-Indic digits about an emoji, right to left")
            << QString::fromUtf8("مرحبا ١٢😀٣٤ بالعالم") << 340;
        QTest::newRow("digits between a Hebrew word and an emoji")
            << QString::fromUtf8("ok שלום 5😀שלום") << 340;
        QTest::newRow("digits about an emoji between Hebrew words")
            << QString::fromUtf8("mine: שלום 12😀34 עולם") << 340;
        QTest::newRow("digits about an emoji, right to left") << QString::fromUtf8("שלום 12😀34 עולם") << 340;
        QTest::newRow("an English run in Hebrew") << QString::fromUtf8("שלום english 😀 words 🎉 עולם") << 340;
        QTest::newRow("a Hebrew run in English") << QString::fromUtf8("Hi all, שלום 😀 לכולם 🎉 bye") << 340;
        for (const int width : {340, 250, 170}) {
            QTest::addRow("an English run in Hebrew, wrapped at %d", width)
                << QString::fromUtf8("שלום עולם english 😀 words here and more text to wrap the line 🎉 סוף")
                << width;
            QTest::addRow("a Hebrew run in English, wrapped at %d", width)
                << QString::fromUtf8("Hi all, שלום לכולם 😀 נתראה מחר בערב, and again שלום 🎉 עולם") << width;
        }
    }

    void drawsEmojiAsOftenAndWhereTheFontDoes()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        const AppFixture app;
        Stage stage;
        stage.show(R"(Column {
                property alias source: field.source
                property alias plain: font.text
                property int lines: 340
                Rectangle {
                    color: "white"; width: lines; height: field.height
                    LinkTextField { id: field; width: lines }
                }
                Rectangle {
                    color: "white"; width: lines; height: font.height
                    TextEdit {
                        id: font
                        width: lines
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.Wrap
                        font.pixelSize: Theme.textSize
                        horizontalAlignment: RTLHelper.isRTL(text) ? TextEdit.AlignRight : TextEdit.AlignLeft
                    }
                }
            })",
                   {{"source", text}, {"plain", QString(text).remove(QChar(0xFE0F))}, {"lines", width}});
        stage.settle();
        stage.screenshot("emoji " + QString(QTest::currentDataTag()));
        const QImage shot = stage.window().grabWindow();
        const auto field = stage.window().contentItem()->childItems().constFirst()->childItems();
        const QRect shown = field.at(0)->mapRectToScene(field.at(0)->boundingRect()).toRect();
        const QRect plain = field.at(1)->mapRectToScene(field.at(1)->boundingRect()).toRect();
        QVERIFY2(std::abs(shown.height() - plain.height()) <= 1,
                 qPrintable(QString("%1 high, the font's %2").arg(shown.height()).arg(plain.height())));

        const Ink drawn = inkOf(shot.copy(shown), isColourful);
        const Ink font = inkOf(shot.copy(plain), isColourful);
        QVERIFY(font.pixels > 0);
        QVERIFY2(isInTheSameColumns(drawn.columns, font.columns),
                 qPrintable("columns " + codesOf(drawn.columns) + " | the font's " + codesOf(font.columns)));
        QVERIFY2(isAlike(drawn.rows, font.rows),
                 qPrintable("rows " + codesOf(drawn.rows) + " | the font's " + codesOf(font.rows)));
        QVERIFY2(
            std::abs(drawn.pixels - font.pixels) <= font.pixels / 4,
            qPrintable(QString("%1 pixels of colour, the font's %2").arg(drawn.pixels).arg(font.pixels)));
    }

    // Each picture of a long run stands in the room that the label keeps for it, whatever the size of the
    // text, so the letters after the run stand as far from the last picture as from a picture alone.
    void aLongRunOfPicturesEndsWhereItsLettersBegin_data()
    {
        QTest::addColumn<QString>("emoji");
        QTest::addColumn<int>("size");
        for (const int size : {12, 15, 17, 20, 22, 23, 24})
            QTest::addRow("laughing at %d", size) << QString::fromUtf8("😂") << size;
        QTest::newRow("party at 15") << QString::fromUtf8("🎉") << 15;
    }

    void aLongRunOfPicturesEndsWhereItsLettersBegin()
    {
        QFETCH(QString, emoji);
        QFETCH(int, size);
        const AppFixture app;
        Stage stage;
        stage.show(R"(Column {
                id: runs
                property int size
                property string emoji
                Repeater {
                    model: [1, 20]
                    Rectangle {
                        required property int modelData
                        color: "white"; width: 720; height: field.height
                        LinkTextField {
                            id: field
                            width: 720
                            font.pixelSize: runs.size
                            source: "ab" + runs.emoji.repeat(modelData) + "cd"
                        }
                    }
                }
            })",
                   {{"size", size}, {"emoji", emoji}});
        // As wide as the longest run.
        stage.resize(720, 200);
        stage.screenshot("emoji run " + QString(QTest::currentDataTag()));
        const QImage shot = stage.window().grabWindow();
        const auto rows = stage.window().contentItem()->childItems().constFirst()->childItems();
        // The gaps between the letters before the run and its first picture, and between its last picture and
        // the letters after it.
        const auto gapsOf = [&](const QQuickItem &row) -> std::pair<int, int> {
            const QImage line = shot.copy(row.mapRectToScene(row.boundingRect()).toRect());
            const QList<int> pictures = inkOf(line, isColourful).columns;
            const QList<int> letters = inkOf(line, [](QColor pixel) {
                                           return pixel.valueF() < 0.5 && pixel.hsvSaturationF() < 0.2;
                                       }).columns;
            if (pictures.isEmpty())
                return {-1, -1};
            const auto before = std::ranges::find_if(letters, [&](int x) { return x >= pictures.first(); });
            const auto after = std::ranges::find_if(letters, [&](int x) { return x > pictures.last(); });
            if (before == letters.cbegin() || after == letters.cend())
                return {-1, -1};
            return {pictures.first() - *(before - 1), *after - pictures.last()};
        };
        const auto alone = gapsOf(*rows.at(0));
        const auto run = gapsOf(*rows.at(1));
        QVERIFY2(alone.first > 0 && alone.second > 0, "no letters beside the picture");
        QVERIFY2(std::abs(run.first - alone.first) <= 1 && std::abs(run.second - alone.second) <= 1,
                 qPrintable(QString("gaps %1 and %2 about the run, %3 and %4 about one picture")
                                .arg(run.first)
                                .arg(run.second)
                                .arg(alone.first)
                                .arg(alone.second)));
    }

    // A keycap as keyboards type it, with the selector, is one picture, and so is one without.
    void keycapsAreWhole()
    {
        const AppFixture app;
        Stage stage;
        QQuickItem *field = onWhite(stage, QString::fromUtf8("1️⃣ #️⃣ 2⃣"));
        stage.settle();
        QCOMPARE(pictureCodes(documentOf(*field->childItems().constFirst())),
                 (QStringList{"31-fe0f-20e3", "23-fe0f-20e3", "32-20e3"}));
        const Ink ink = inkOf(stage.window().grabWindow().copy(0, 0, 340, qCeil(field->height())),
                              [](QColor pixel) { return pixel.valueF() < 0.97; });
        QCOMPARE(runsOf(ink.columns), 3);
        // Each as wide as one emoji of the text, not a digit and a key beside it.
        const int textSize = field->childItems().constFirst()->property("font").value<QFont>().pixelSize();
        QVERIFY2(ink.columns.size() <= 3 * textSize, qPrintable(codesOf(ink.columns)));
    }

    // Characters whose form by default is text stay text without the emoji selector, in the text's colour,
    // which on the user's own bubble is white.
    void textSymbolsTakeTheTextsColour()
    {
        const AppFixture app;
        Stage stage;
        onWhite(stage, QString::fromUtf8("✓ ™ © ® ♥ ↔ ❤"), QColor(0x008000));
        stage.settle();
        const QImage shot = stage.window().grabWindow().copy(0, 0, 340, 30);
        const Ink ink =
            inkOf(shot, [](QColor pixel) { return pixel.valueF() < 0.97 || pixel.hsvSaturationF() > 0.05; });
        const Ink others = inkOf(shot, [](QColor pixel) {
            return pixel.hsvSaturationF() > 0.2 && std::abs(pixel.hsvHue() - 120) > 20;
        });
        QCOMPARE(runsOf(ink.columns), 7);
        QVERIFY2(others.pixels == 0, qPrintable(QString("%1 pixels of another colour").arg(others.pixels)));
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
