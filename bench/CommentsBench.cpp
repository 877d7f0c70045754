#include "Bench.h"
#include "controller/helper/LinkTextConverter.h"
#include "demo-service/DemoService.h"
#include "kit/collections/ObservableList.h"
#include "model/vo/comment/WallCommentVO.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"
#include "support/view/Stage.h"

#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>

namespace {

// What a crafted comment might hold: half-made addresses, emoji, selectors, surrogates and markup.
QString hostileText(int length, int round)
{
    static const QString piece =
        QString::fromUtf8("www.a.b.c.d.e.f.g.h http://x.y:8x/<a&b>\r\n\u2702\uFE0F1\u20E3") + QChar(0xD83C)
        + QChar(0xDDFA) + QChar(0xD83C) + QChar(0xDDF8) + QChar(0xDC00) + "(www.z";
    QString text = QString::number(round);
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

double conversionOf(int length)
{
    int round = 0;
    QString text;
    return bench::milliseconds([&] { LinkTextConverter::getHtmlString(text); },
                               [&] { text = hostileText(length, ++round); });
}

void richTextConversion()
{
    const AppFixture app;
    bench::report("Converting 100,000 hostile characters of a comment, against 10,000",
                  conversionOf(100'000) / conversionOf(10'000), 15);
}

double scrollingFrameOf(int count)
{
    kit::ObservableList<WallCommentVO> comments;
    kit::Items<WallCommentVO> rows;
    for (int id = 1; id <= count; ++id) {
        rows.push_back(rows::as<WallCommentVO>(
            rows::comment({.id = id,
                           .text = "Comment " + QString::number(id) + " on the beds 🌱 www.garden.example 😀"
                                   + (id % 2 ? "❤️" : "🌻"),
                           .author = 7 + id % 3})));
    }
    comments.append(rows);

    Stage stage;
    QQuickItem *list =
        stage.show("MobileActionList { width: 360; height: 640; delegate: BaseCommentItemRenderer {} }",
                   {{"model", QVariant::fromValue(static_cast<QAbstractListModel *>(&comments))}});
    if (!list)
        qFatal("The thread did not show");
    stage.window().grabWindow();
    // The emoji pictures come while the first rows show.
    QTest::qWait(300);
    const auto scroll = [&] {
        for (int frame = 0; frame < 30; ++frame) {
            list->setProperty("contentY", list->property("contentY").toDouble() - 40);
            stage.window().grabWindow();
        }
    };
    return bench::milliseconds(scroll);
}

void threadScrolling()
{
    const AppFixture app;
    // With pictures for some emoji, and characters for those that the set lacks.
    const demo::DemoService service;
    qputenv("KAMRO_EMOJI_URL", service.url().toString().toUtf8());
    const auto unset = qScopeGuard([] { qunsetenv("KAMRO_EMOJI_URL"); });
    bench::report("A frame while scrolling 10,000 comments, against 300",
                  scrollingFrameOf(10'000) / scrollingFrameOf(300), 1.3);
}

} // namespace

KAMRO_BENCH(richTextConversion)
KAMRO_BENCH(threadScrolling)
