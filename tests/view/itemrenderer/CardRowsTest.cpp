#include "demo-service/DemoService.h"
#include "model/model/LocaleModel.h"
#include "model/vo/card/WallMessageVO.h"
#include "support/FakeRuntime.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"
#include "support/view/Stage.h"

#include <QQuickTextDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>

using rows::Card;

namespace {

// One card of the wall, as its row shows it.
struct Row
{
    explicit Row(const QJsonObject &row)
        : card(rows::as<WallMessageVO>(row))
    {
        stage.show("BaseMessageItemRenderer { width: 348 }", {{"item", QVariant::fromValue(card.get())}});
    }

    const AppFixture app;
    Stage stage;
    std::shared_ptr<WallMessageVO> card;
};

// The document of a text of the row that holds emoji.
const QTextDocument &documentOf(const QQuickItem &text)
{
    const QTextDocument *document = Stage::documentIn(text);
    if (!document)
        qFatal("%s draws no emoji", qPrintable(text.objectName()));
    return *document;
}

// The codes of the emoji pictures that a rich text of the row holds, in order.
QStringList pictureCodes(const QQuickItem &text)
{
    const QTextDocument &document = documentOf(text);
    QStringList codes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            if (part.fragment().charFormat().isImageFormat())
                codes << part.fragment().charFormat().toImageFormat().name().mid(QString("emoji:").size());
        }
    }
    return codes;
}

bool isColourful(QColor pixel)
{
    return pixel.hsvSaturationF() > 0.35 && pixel.valueF() > 0.2;
}

// Whether any pixel of the item's drawing is of a strong colour, as the emoji are and the text is not.
bool hasColour(Stage &stage, const QQuickItem &item)
{
    const QImage shot = stage.window().grabWindow().copy(item.mapRectToScene(item.boundingRect()).toRect());
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (isColourful(shot.pixelColor(x, y)))
                return true;
        }
    }
    return false;
}

// The rows of the window, from the item's top, that hold pixels that pass, over the item and `below` it.
QList<int> inkRows(Stage &stage, const QQuickItem &item, const std::function<bool(QColor)> &passes,
                   int below = 0)
{
    const QRect area = item.mapRectToScene(item.boundingRect()).toRect().adjusted(0, 0, 0, below);
    const QImage shot = stage.window().grabWindow().copy(area);
    QList<int> rows;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (passes(shot.pixelColor(x, y))) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

bool isInk(QColor pixel)
{
    return pixel.valueF() < 0.5 && pixel.hsvSaturationF() < 0.2;
}

} // namespace

class CardRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void theBadgeSaysNewElseCountsTheUnseenComments_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<int>("unreadComments");
        QTest::addColumn<QString>("badge");
        QTest::newRow("new") << true << 4 << "new";
        QTest::newRow("seen, with comments") << false << 4 << "4";
        QTest::newRow("all seen") << false << 0 << "";
    }

    void theBadgeSaysNewElseCountsTheUnseenComments()
    {
        QFETCH(bool, isNew);
        QFETCH(int, unreadComments);
        QFETCH(QString, badge);
        Row row(rows::card({.isNew = isNew, .unreadComments = unreadComments}));
        const QString shown = badge == "new" ? localeText("BaseMessageItemRenderer.new") : badge;
        QVERIFY(badge.isEmpty() ? row.stage.seesNo("unread") : row.stage.sees("unread/=" + shown));

        // A card seen on the wall loses its mark in place.
        row.card->setLectureLength(0);
        row.card->setCourseKind(0);
        QVERIFY(row.stage.seesNo("unread"));
    }

    void aPollShowsItsQuestionAndMarkupShowsAsTyped()
    {
        Row poll(rows::card({.kind = Card::Poll,
                             .text = "<b>Bees</b> & <i>wasps</i>?",
                             .author = 55,
                             .authorName = "<img src='x.png'>Ana"}));
        QVERIFY(poll.stage.sees("=<b>Bees</b> & <i>wasps</i>?"));
        QVERIFY(poll.stage.sees("=<img src='x.png'>Ana"));
    }

    // A file's row says how big it is, and then that it is on the phone too; of a size that is not known it
    // says only that, with nothing to stand for the size.
    void aFileRowShowsItsSizeAndWhetherItIsOnTheDevice_data()
    {
        QTest::addColumn<QJsonObject>("size");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("downloaded"); // a locale key, and what fills it
        QTest::newRow("with a size") << QJsonObject{{"MediaSize", 1536}} << "1.5 kb"
                                     << "FileHolderComponent.downloaded";
        QTest::newRow("without a size") << QJsonObject{} << ""
                                        << "FileHolderComponent.onDevice";
    }

    void aFileRowShowsItsSizeAndWhetherItIsOnTheDevice()
    {
        QFETCH(QJsonObject, size);
        QFETCH(QString, shown);
        QFETCH(QString, downloaded);
        Row row(rows::card({.kind = Card::File, .text = "The plan", .file = "plan.pdf", .more = size}));
        QVERIFY(row.stage.sees("=plan.pdf"));
        if (!shown.isEmpty())
            QVERIFY(row.stage.sees("=" + shown));

        row.card->setIsFileDownloaded(true);
        QVERIFY(row.stage.sees("=" + localeText(downloaded, {shown})));
        QVERIFY(row.stage.seesNo("=" + localeText("FileHolderComponent.downloaded", {""})));
        row.stage.screenshot("MessageFileItemRenderer-" + QString(QTest::currentDataTag()).replace(' ', '-'));
    }

    // As the comments draw them: a keycap is one picture, and so is a heart with the emoji selector, while a
    // heart by itself is text, in the text's colour.
    void aCardsTextAndAPollsQuestionDrawEmojiAsTheCommentsDo_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pictures");
        for (const auto &[kind, label] :
             {std::pair{Card::Text, "cardText"}, std::pair{Card::Poll, "question"}}) {
            QTest::addRow("%s, a keycap and a heart with its selector", label)
                << int(kind) << label << QString::fromUtf8("1️⃣ ❤️ ok")
                << QStringList{"31-fe0f-20e3", "2764-fe0f"};
            QTest::addRow("%s, a heart by itself", label)
                << int(kind) << label << QString::fromUtf8("♥ ok") << QStringList{};
        }
    }

    void aCardsTextAndAPollsQuestionDrawEmojiAsTheCommentsDo()
    {
        QFETCH(int, kind);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QStringList, pictures);
        Row row(rows::card({.kind = Card::Kind(kind), .text = text}));
        QVERIFY(row.stage.sees(label));
        row.stage.settle();
        const QQuickItem &shown = *row.stage.item(label);
        QCOMPARE(pictureCodes(shown), pictures);
        QCOMPARE(hasColour(row.stage, shown), !pictures.isEmpty());
    }

    // With a host of emoji pictures, the card shows the set's; and an address in its text is no link, so a
    // tap on it opens the comments like a tap anywhere else on the card.
    void aCardsTextShowsTheSetsPicturesAndATapOnItOpensTheComments()
    {
        const demo::DemoService service;
        qputenv("KAMRO_EMOJI_URL", service.url().toString().toUtf8());
        const auto unset = qScopeGuard([] { qunsetenv("KAMRO_EMOJI_URL"); });
        Row row(rows::card({.text = QString::fromUtf8("www.garden.example 🌱")}));
        QVERIFY(row.stage.sees("cardText"));
        QVERIFY(row.stage.waitUntil([&] { return !service.requests("emoji/v1/72x72/1f331.png").isEmpty(); }));
        QCOMPARE(pictureCodes(*row.stage.item("cardText")), QStringList{"1f331"});

        const QSignalSpy taps(row.stage.item("showComments"), SIGNAL(showComments(WallMessageVO *)));
        row.stage.tap("cardText");
        QCOMPARE(taps.size(), 1);
        QVERIFY(fake<FakeRuntime>().openedUrls.isEmpty());
    }

    // A long text with emoji shows as many whole lines as the same text without them, as high, in the same
    // rows, and "…" where they end, however its emoji are drawn; and nothing of it, the pictures of its last
    // line included, lies outside its item, which is no taller than those lines.
    void aLongTextShowsWholeLinesAndAnEllipsisHoweverItsEmojiAreDrawn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("emoji");
        QTest::addColumn<bool>("isHosted");
        for (const auto &[kind, label] :
             {std::pair{Card::Text, "cardText"}, std::pair{Card::Poll, "question"}}) {
            QTest::addRow("%s, emoji of the font", label) << int(kind) << label << "🎉" << false;
            QTest::addRow("%s, a keycap and a heart", label)
                << int(kind) << label << "1️⃣ ❤️" << false;
            QTest::addRow("%s, a text symbol", label) << int(kind) << label << "♥" << false;
            QTest::addRow("%s, pictures of the set", label) << int(kind) << label << "🌱" << true;
        }
    }

    void aLongTextShowsWholeLinesAndAnEllipsisHoweverItsEmojiAreDrawn()
    {
        QFETCH(int, kind);
        QFETCH(QString, label);
        QFETCH(QString, emoji);
        QFETCH(bool, isHosted);
        const AppFixture app;
        std::optional<demo::DemoService> host;
        if (isHosted) {
            host.emplace();
            qputenv("KAMRO_EMOJI_URL", host->url().toString().toUtf8());
        }
        const auto unset = qScopeGuard([] { qunsetenv("KAMRO_EMOJI_URL"); });
        const QString sentence = "Jumpy gnomes plant figs by the quay";
        const auto plain = rows::as<WallMessageVO>(
            rows::card({.kind = Card::Kind(kind), .text = (sentence + ". ").repeated(20)}));
        const auto withEmoji = rows::as<WallMessageVO>(
            rows::card({.kind = Card::Kind(kind), .text = (sentence + " " + emoji + " ").repeated(20)}));
        Stage stage;
        stage.show(R"(Column {
                property alias plain: plain.item
                property alias withEmoji: withEmoji.item
                BaseMessageItemRenderer { id: plain; width: 348 }
                BaseMessageItemRenderer { id: withEmoji; width: 348 }
            })",
                   {{"plain", QVariant::fromValue(plain.get())},
                    {"withEmoji", QVariant::fromValue(withEmoji.get())}});
        QVERIFY(stage.waitUntil([&] { return stage.items(label).size() == 2; }));
        stage.settle();
        const QQuickItem &reference = *stage.items(label).at(0);
        const QQuickItem &shown = *stage.items(label).at(1);
        // The set's seedling, where the text has it.
        if (isHosted) {
            QVERIFY(stage.waitUntil([&] {
                return !inkRows(stage, shown, [](QColor pixel) {
                            return pixel == QColor(0x77B255);
                        }).isEmpty();
            }));
        }

        QVERIFY(reference.property("truncated").toBool());
        QVERIFY(shown.property("truncated").toBool());
        // After the last word shown, as the plain label puts it, not after the blanks that ended its line.
        const QString cut = documentOf(shown).toPlainText();
        QVERIFY(cut.endsWith(QChar(0x2026)));
        QVERIFY2(!cut.chopped(1).back().isSpace(), qPrintable(cut));
        QCOMPARE(shown.height(), reference.height());
        // From the capitals of the first line to the descenders of the last.
        const QList<int> ink = inkRows(stage, shown, isInk);
        const QList<int> plainInk = inkRows(stage, reference, isInk);
        QCOMPARE(ink.constFirst(), plainInk.constFirst());
        QCOMPARE(ink.constLast(), plainInk.constLast());
        const QList<int> colour = inkRows(stage, shown, isColourful, 20);
        if (!colour.isEmpty())
            QVERIFY2(colour.constLast() < shown.height(), qPrintable(QString::number(colour.constLast())));
    }

    void badRowsAndAVeryLongTextStillShow_data()
    {
        QTest::addColumn<QJsonObject>("row");
        QJsonObject illTyped = rows::card();
        for (const char *field : {"WallKind", "MediaKind", "LectureLength", "CourseKind", "CreationDate"})
            illTyped[field] = QJsonObject{{"not", "this"}};
        illTyped["LongDescription"] = 12;
        QTest::newRow("ill-typed fields") << illTyped;
        QTest::newRow("no fields") << QJsonObject{{"FeedbackId", 5}};
        QTest::newRow("100,000 characters") << rows::card({.text = QString(100000, u'w')});
    }

    void badRowsAndAVeryLongTextStillShow()
    {
        QFETCH(QJsonObject, row);
        Row shown(row);
        QVERIFY(shown.stage.sees("showComments"));
        QVERIFY(shown.stage.item("showComments")->height() < 640);
        const QSignalSpy taps(shown.stage.item("showComments"), SIGNAL(showComments(WallMessageVO *)));
        // On the avatar, which leaves the press to the row.
        QTest::mouseClick(&shown.stage.window(), Qt::LeftButton, {},
                          shown.stage.item("showComments")->mapToScene({20, 20}).toPoint());
        QCOMPARE(taps.size(), 1);
    }
};

KAMRO_TEST(CardRowsTest)
#include "CardRowsTest.moc"
