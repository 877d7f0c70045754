#include "Bench.h"
#include "controller/helper/LinkTextConverter.h"
#include "demo-service/DemoService.h"
#include "kit/collections/ObservableList.h"
#include "model/consts/enums/MediaKind.h"
#include "model/vo/comment/WallCommentVO.h"
#include "support/Watchdog.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"
#include "support/view/Stage.h"

#include <QAnimationDriver>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>

using namespace std::chrono_literals;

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

// Comments of every kind from several members: short, wrapping, Hebrew, with a link and emoji, and pictures
// with and without a text, of a known size or not. Rows are told by their distance from the newest, so that
// the newest rows of any two threads are alike.
kit::Items<WallCommentVO> threadOf(int count)
{
    kit::Items<WallCommentVO> comments;
    for (int id = 1; id <= count; ++id) {
        const int fromNewest = count - id;
        const int kind = fromNewest % rows::THREAD_KINDS;
        const bool isPicture = kind >= rows::FIRST_PICTURE_KIND;
        comments.push_back(rows::as<WallCommentVO>(rows::comment(
            {.id = id,
             .text = rows::threadText(kind, fromNewest),
             .mediaKind = isPicture ? int(MediaKind::IMAGE) : 0,
             .file = isPicture ? "hedgehog.jpg" : "",
             .author = 7 + fromNewest % 5,
             .authorName = QStringList{"Maya", "Omar", "Noa", "Ana", "Tom"}.at(fromNewest % 5),
             .more = kind == rows::FIRST_PICTURE_KIND ? QJsonObject{{"Swidth", 1200}, {"Sheight", 900}}
                                                      : QJsonObject{}})));
    }
    return comments;
}

// Plays the animations one frame at a time, so that a flick covers the same rows in every turn however long
// its frames take.
class FrameClock : public QAnimationDriver
{
public:
    static constexpr int FRAME_MS = 16;

    FrameClock() { install(); }
    ~FrameClock() override { uninstall(); }

    void step()
    {
        m_elapsed += FRAME_MS;
        advance();
    }

    qint64 elapsed() const override { return m_elapsed; }

private:
    qint64 m_elapsed = 0;
};

// A card's thread as its details show it, by itself.
struct Thread
{
    explicit Thread(int count)
    {
        comments.append(threadOf(count));
        list = stage.show("CommentThread { anchors.fill: parent }",
                          {{"model", QVariant::fromValue<QObject *>(&comments)}});
        if (!list)
            qFatal("The thread did not show");
        // The emoji pictures come while the newest rows show.
        QTest::qWait(300);
    }

    // Upwards from the newest comment, a notch of the wheel a frame, as a reader goes back through it.
    bench::Timed scrolling(FrameClock &clock)
    {
        return {.work =
                    [this, &clock] {
                        const QPointF middle = list->mapToScene(list->boundingRect().center());
                        for (int frame = 0; frame < 40; ++frame) {
                            stage.wheelAt(middle, true, FrameClock::FRAME_MS);
                            QCoreApplication::processEvents();
                            clock.step();
                            stage.window().grabWindow();
                        }
                    },
                .prepare =
                    [this, &clock] {
                        QMetaObject::invokeMethod(list, "cancelFlick");
                        QMetaObject::invokeMethod(list, "scrollToEnd", Q_ARG(bool, false));
                        // Long enough for the wheel's last speed to be forgotten.
                        for (int frame = 0; frame < 60; ++frame)
                            clock.step();
                        stage.window().grabWindow();
                    }};
    }

    kit::ObservableList<WallCommentVO> comments;
    Stage stage;
    QQuickItem *list = nullptr;
};

void threadScrolling()
{
    const AppFixture app;
    // With pictures for some emoji, and characters for those that the set lacks. The comments' pictures are
    // asked of it too, which has none of them, rather than of whatever listens at the default address.
    const demo::DemoService service;
    const auto unset = qScopeGuard([] {
        qunsetenv("KAMRO_EMOJI_URL");
        qunsetenv("KAMRO_CONTENT_URL");
    });
    qputenv("KAMRO_EMOJI_URL", service.url().toString().toUtf8());
    qputenv("KAMRO_CONTENT_URL", service.url().toString().toUtf8());
    Thread large(10'000), small(300);
    // A row whose height changes once the list has placed it can make the list make and drop it without end
    // within one frame, which would never come back.
    const Watchdog watchdog(60s, "Scrolling the thread");
    FrameClock clock;
    bench::report("A frame while scrolling 10,000 comments, against 300",
                  bench::medianRatio(large.scrolling(clock), small.scrolling(clock)), 1.3);
}

// A comment of one word and one emoji again and again, shown by itself, from an empty field on.
struct LongComment
{
    LongComment() { field = stage.show("LinkTextField { width: 340 }"); }

    bench::Timed showing(const QString &word, int count)
    {
        const QString text = (word + QString::fromUtf8(" 😀 ")).repeated(count);
        return {.work =
                    [this, text] {
                        field->setProperty("source", text);
                        stage.window().grabWindow();
                    },
                .prepare =
                    [this] {
                        field->setProperty("source", QString());
                        stage.window().grabWindow();
                    }};
    }

    Stage stage;
    QQuickItem *field = nullptr;
};

// A comment that runs right to left places its pictures at the cost of one that runs left to right, and at
// a cost that grows alike with its length: every new layout, as a resize or a turn of the phone, pays it.
void emojiPlacement()
{
    const AppFixture app;
    LongComment comment;
    constexpr int turns = 5;
    const QString hebrew = QString::fromUtf8("א");
    bench::report("Showing 16,000 emoji between Hebrew words, against between English ones",
                  bench::medianRatio(comment.showing(hebrew, 16'000), comment.showing("a", 16'000), turns),
                  2);
    const double rightToLeft =
        bench::medianRatio(comment.showing(hebrew, 16'000), comment.showing(hebrew, 2'000), turns);
    const double leftToRight =
        bench::medianRatio(comment.showing("a", 16'000), comment.showing("a", 2'000), turns);
    bench::report("Growth from 2,000 emoji to 16,000 between Hebrew words, against English ones",
                  rightToLeft / leftToRight, 1.5);
}

} // namespace

KAMRO_BENCH(richTextConversion)
KAMRO_BENCH(threadScrolling)
KAMRO_BENCH(emojiPlacement)
