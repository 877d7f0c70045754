#include "Bench.h"
#include "controller/utils/parse/CardsParseUtils.h"
#include "kit/collections/ObservableList.h"
#include "model/vo/card/WallMessageVO.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"
#include "support/view/Stage.h"

using kit::TransformerUtil;

namespace {

// What ends a sentence of a card's text with emoji: pictures, a keycap, a heart, a flag, a run, a symbol.
const QStringList EMOJI{"🌱", "1️⃣", "❤️", "🇺🇸", "🎉🎉🎉", "♥", "😀"};

// Cards of every kind, with texts of one to four lines and more, with emoji or without. Rows are told by
// their distance from the newest, so that the newest rows of any two walls are alike.
QJsonArray cardsOf(int count, bool hasEmoji = false)
{
    QJsonArray cards;
    for (int id = 1; id <= count; ++id) {
        const int fromNewest = count - id;
        const QString end = hasEmoji ? " " + EMOJI.at(fromNewest % EMOJI.size()) + " " : ". ";
        cards << rows::card(
            {.id = id,
             .kind = rows::Card::Kind(fromNewest % 6),
             .text =
                 QString("The seeds of bed %1 have come up").arg(id).append(end).repeated(1 + fromNewest % 7),
             .file = "bed.jpg",
             .answers = {"Yes", "No"},
             .author = fromNewest % 40});
    }
    return cards;
}

// The wall's list and rows, by themselves.
struct Wall
{
    explicit Wall(int count)
        : reply(cardsOf(count))
    {
        merge();
        list = stage.show(R"(MobileActionList {
            id: list
            anchors.fill: parent
            spacing: 6
            leftMargin: 6
            rightMargin: 6
            delegate: BaseMessageItemRenderer { width: list.width - 12 }
        })",
                          {{"model", QVariant::fromValue<QObject *>(&cards)}});
        stage.settle();
    }

    void merge()
    {
        CardsParseUtils::syncMessagesCollections(cards, TransformerUtil::createArray<WallMessageVO>(reply),
                                                 true);
    }

    // Upwards from the newest card, half a screen a frame.
    bench::Timed scrolling()
    {
        return {.work =
                    [this] {
                        for (int frame = 0; frame < 10; ++frame) {
                            list->setProperty("contentY", list->property("contentY").toReal() - 320);
                            stage.window().grabWindow();
                        }
                    },
                .prepare =
                    [this] {
                        QMetaObject::invokeMethod(list, "positionViewAtEnd");
                        stage.window().grabWindow();
                    }};
    }

    QJsonArray reply;
    kit::ObservableList<WallMessageVO> cards;
    Stage stage;
    QQuickItem *list = nullptr;
};

// Rows made all at once and laid out, as many as a long wall makes while it is flicked through.
struct Rows
{
    explicit Rows(int count, bool hasEmoji)
    {
        CardsParseUtils::syncMessagesCollections(
            cards, TransformerUtil::createArray<WallMessageVO>(cardsOf(count, hasEmoji)), true);
        column = stage.show(R"(Column {
            id: column
            property var cards
            width: 360
            Repeater {
                model: column.cards
                delegate: BaseMessageItemRenderer { width: 348 }
            }
        })");
    }

    bench::Timed making()
    {
        return {.work =
                    [this] {
                        column->setProperty("cards", QVariant::fromValue<QObject *>(&cards));
                        stage.window().grabWindow();
                    },
                .prepare =
                    [this] {
                        column->setProperty("cards", QVariant::fromValue<QObject *>(nullptr));
                        stage.window().grabWindow();
                        // Each turn finds the script's memory as the last left it, whichever made more
                        // garbage.
                        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                        stage.engine().collectGarbage();
                    }};
    }

    kit::ObservableList<WallMessageVO> cards;
    Stage stage;
    QQuickItem *column = nullptr;
};

void rowsWithEmoji()
{
    const AppFixture app;
    Rows withEmoji(300, true), plain(300, false);
    bench::report("Making and laying out 300 wall rows with emoji, against the same of plain text",
                  bench::medianRatio(withEmoji.making(), plain.making()), 1.5);
}

// A card of the wall, as long as a row shows of it, unlike any other: emoji in some, Hebrew in others.
QJsonObject cardNumbered(int number)
{
    const QString sentence =
        number % 3 == 0 ? QString::fromUtf8("שלום %1, השתילים צמחו ") : "Card %1 has come up ";
    const QString end = number % 2 == 0 ? EMOJI.at(number % EMOJI.size()) + " " : ". ";
    return rows::card({.id = number,
                       .kind = number % 5 == 0 ? rows::Card::Poll : rows::Card::Text,
                       .text = (sentence.arg(number) + end).repeated(40).left(1200),
                       .authorName = QString::fromUtf8("Maya %1 🌻").arg(number)});
}

// The memory after showing so many cards more, one after another, as a wall's rows show them while it is
// flicked through: each card is let go once shown, as the wall lets go of those that it no longer holds.
double memoryAfterShowing(Stage &stage, QQuickItem &row, int &shown, int count)
{
    for (const int end = shown + count; shown < end; ++shown) {
        const auto card = TransformerUtil::create<WallMessageVO>(cardNumbered(shown));
        row.setProperty("item", QVariant::fromValue(card.get()));
        stage.window().grabWindow();
        row.setProperty("item", QVariant::fromValue<QObject *>(nullptr));
        // As the event loop would, between one card and the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    stage.engine().collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stage.window().grabWindow();
    return bench::memoryMib();
}

void memoryOfCardsShown()
{
    const AppFixture app;
    Stage stage;
    const auto first = TransformerUtil::create<WallMessageVO>(cardNumbered(0));
    QQuickItem *row =
        stage.show("BaseMessageItemRenderer { width: 348 }", {{"item", QVariant::fromValue(first.get())}});
    int shown = 0;
    // The first hundred make what every row needs once.
    memoryAfterShowing(stage, *row, shown, 100);
    const double afterThousand = memoryAfterShowing(stage, *row, shown, 900);
    const double afterTenThousand = memoryAfterShowing(stage, *row, shown, 9'000);
    bench::report("Memory after showing 10,000 different cards, against 1,000",
                  afterTenThousand / afterThousand, 1.2);
}

void wallScrolling()
{
    const AppFixture app;
    Wall large(10'000), small(300);
    bench::report("A frame while scrolling a wall of 10,000 cards, against one of 300",
                  bench::medianRatio(large.scrolling(), small.scrolling()), 1.3);
}

void unchangedRefresh()
{
    const AppFixture app;
    Wall wall(300);
    int frames = 0;
    QObject::connect(&wall.stage.window(), &QQuickWindow::frameSwapped, [&] { ++frames; });
    QTest::qWait(200);
    frames = 0;
    wall.merge();
    QTest::qWait(200);
    bench::report("Frames drawn after a refresh of the wall that brings nothing new", frames, 0, "");

    // So that the count above cannot be naught for want of a window that draws.
    wall.cards.at(wall.cards.count() - 1)->setLongDescription("Changed");
    if (!wall.stage.waitUntil([&] { return frames > 0; }))
        qFatal("A changed card drew no frame");
}

} // namespace

KAMRO_BENCH(rowsWithEmoji)
KAMRO_BENCH(memoryOfCardsShown)
KAMRO_BENCH(wallScrolling)
KAMRO_BENCH(unchangedRefresh)
