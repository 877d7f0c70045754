#include "Bench.h"
#include "controller/utils/parse/CardsParseUtils.h"
#include "kit/collections/ObservableList.h"
#include "model/vo/card/WallMessageVO.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"
#include "support/view/Stage.h"

using kit::TransformerUtil;

namespace {

// Cards of every kind, with texts of one to four lines. Rows are told by their distance from the newest, so
// that the newest rows of any two walls are alike.
QJsonArray cardsOf(int count)
{
    QJsonArray cards;
    for (int id = 1; id <= count; ++id) {
        const int fromNewest = count - id;
        cards << rows::card(
            {.id = id,
             .kind = rows::Card::Kind(fromNewest % 6),
             .text = QString("The seeds of bed %1 have come up. ").arg(id).repeated(1 + fromNewest % 7),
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

KAMRO_BENCH(wallScrolling)
KAMRO_BENCH(unchangedRefresh)
