#include "controller/utils/CollectionUtil.h"
#include "kit/Loose.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "support/Watchdog.h"
#include "support/app/Pictures.h"
#include "support/app/Rows.h"
#include "support/view/Journey.h"

#include <QFile>
#include <QJsonDocument>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <unistd.h>

namespace {

// Maya, launched by a push about that card, which opens at once.
void openFromPush(Journey &journey, const QString &cardText)
{
    fake<FakePush>().starter = Journey::pushFor(journey.service.card(cardText));
    journey.storeSignIn();
    journey.start();
    QVERIFY(journey.reaches("CardDetailsView"));
}

QString text(const QString &shown)
{
    return "=" + shown;
}

// What the compose bar shows.
QString composed(const Journey &journey)
{
    return journey.value("commentText", "text").toString();
}

int commentCount()
{
    const auto card = WallModel::instance().cardsListViewVO()->selectedWallMessage();
    return card ? card->commentsCollection().count() : -1;
}

constexpr char threadCard[] = "Who has seen the hedgehog?";

// Comment `number` of a thread of `count`, by turns from each member and of each kind: short, wrapping,
// Hebrew, with a link and emoji, and pictures with and without a text. The first and the newest are plain.
void addComment(demo::DemoService &service, const demo::Card &card, int number, int count)
{
    const char *const authors[] = {demo::people::omar, demo::people::ana, demo::people::noa,
                                   demo::people::maya, demo::people::tom, demo::people::priya};
    const char *const author = authors[number % std::size(authors)];
    const int kind = number % rows::THREAD_KINDS;
    const QString text = number == 1       ? "The first sighting"
                         : number == count ? "The newest sighting"
                                           : rows::threadText(kind, number);
    if (kind >= rows::FIRST_PICTURE_KIND && number != 1 && number != count) {
        service.upload(author, "UploaderComm.ashx", "hedgehog.jpg", pictures::jpeg({120, 90}),
                       card.variables({{"Descc", text}}));
    } else {
        service.call(author, "New_AddComment", card.variables({{"input", text}}));
    }
}

// Omar posts the card of the thread in the garden.
demo::Card postThreadCard(demo::DemoService &service)
{
    service.call(demo::people::omar, "New_AddFeedback",
                 {{"CourseKey", service.room(demo::rooms::garden).key}, {"input", threadCard}});
    return service.card(threadCard);
}

// The rows that the list holds now, in sight or kept at hand.
int rowsMade(const QQuickItem &list)
{
    const auto *content = list.property("contentItem").value<QQuickItem *>();
    const QList<QQuickItem *> children = content->childItems();
    return int(std::count_if(children.begin(), children.end(), [](const QQuickItem *item) {
        return QByteArray(item->metaObject()->className()).startsWith("BaseCommentItemRenderer");
    }));
}

qint64 residentMemory()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// Takes the list's scroll bar by its handle and pulls it to the top or to the bottom, as a reader in a hurry
// does.
void pullScrollBar(Journey &journey, const QQuickItem &list, bool toTop)
{
    const QList<QQuickItem *> children = list.childItems();
    const auto bar = std::find_if(children.begin(), children.end(), [](const QQuickItem *item) {
        return QByteArray(item->metaObject()->className()).startsWith("ThinScrollBar");
    });
    QVERIFY(bar != children.end());
    const auto *handle = (*bar)->property("contentItem").value<QQuickItem *>();
    const QPoint from = handle->mapToScene(handle->boundingRect().center()).toPoint();
    const QPoint to(from.x(), int((*bar)->mapToScene({0, toTop ? 0 : (*bar)->height()}).y()));
    QTest::mousePress(&journey.window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(&journey.window(), from + (to - from) * step / 10, 10);
    QTest::mouseRelease(&journey.window(), Qt::LeftButton, {}, to);
}

} // namespace

class CardDetailsJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void aThreadIsReadPagedAndWrittenIn()
    {
        demo::DemoService service;
        Journey journey(service);
        openFromPush(journey, demo::cards::longThread);
        QCOMPARE(commentCount(), 30);
        journey.screenshot("CardDetailsView");

        // The thread opens at its newest comment, once its rows have their sizes; the older ones are above
        // the card.
        fake<FakeClock>().advance(1s);
        journey.settle();
        // Rows still taking their sizes may ask for the end once more, so the reader goes up until they stay.
        QVERIFY(journey.waitUntil([&] {
            QMetaObject::invokeMethod(journey.item("commentsList"), "positionViewAtBeginning");
            return journey.item("selectedMessagePreview") != nullptr;
        }));
        journey.tap("loadOlderComments");
        QVERIFY(journey.waitUntil([] { return commentCount() == 60; }));

        journey.fill("commentText", "I can water on Mondays");
        journey.tap("sendComment");
        QVERIFY(journey.sees("=I can water on Mondays"));
        QCOMPARE(journey.value("commentText", "text"), "");
        journey.screenshot("CardDetailsViewPosted");

        journey.longPress("=I can water on Mondays");
        QVERIFY(WallModel::instance().cardsDetailViewVO()->selectedWallComment());
        QVERIFY(journey.sees("editComment"));
        journey.screenshot("SelectedCommentActionCallout");
        journey.tap("editComment");
        QVERIFY(journey.reaches("EditTextCommentView"));
        // The editor opens with the cursor after the text, and sends line breaks as CR LF.
        QVERIFY(journey.waitUntil([&] {
            const QQuickItem *description = journey.item("description");
            return description && description->hasActiveFocus();
        }));
        journey.type(" and\non Thursdays");
        journey.screenshot("EditTextCommentView");
        journey.tap("save");
        QVERIFY(journey.reaches("CardDetailsView"));
        QCOMPARE(service.requests("New_EditComm").last()["NewMessage"],
                 "I can water on Mondays and\r\non Thursdays");
        const auto card = WallModel::instance().cardsListViewVO()->selectedWallMessage();
        QCOMPARE(card->commentsCollection().at(60)->messageText(),
                 "I can water on Mondays and\r\non Thursdays");
    }

    // The card's picture shows in its details whether or not the card says anything about it, as on the wall.
    void aPictureShowsWithoutACaption()
    {
        demo::DemoService service;
        Journey journey(service);
        journey.storeSignIn();
        journey.start();
        QVERIFY(journey.reaches("RoomsView"));
        journey.tap(QString("=") + demo::rooms::garden);
        QVERIFY(journey.reaches("CardsView"));
        fake<FakeMediaPicker>().queueFile(pictures::file("gate.jpg", pictures::jpeg({400, 300})));
        journey.tap("cardActions/takeImage");
        QVERIFY(journey.reaches("EditPictureView"));
        journey.fill("description", "The gate at dusk");
        journey.tap("save");
        QVERIFY(journey.reaches("CardsView"));
        journey.tap("=The gate at dusk");
        QVERIFY(journey.reaches("CardDetailsView"));
        const auto showsPicture = [&] {
            const QQuickItem *picture = journey.item("selectedMessagePreview/image");
            return picture && picture->height() > 100;
        };
        QVERIFY(journey.waitUntil(showsPicture));

        journey.tap("cardActions");
        journey.tap("editCard");
        QVERIFY(journey.reaches("EditPictureView"));
        journey.fill("description", "");
        journey.tap("save");
        QVERIFY(journey.reaches("CardDetailsView"));
        QVERIFY(journey.seesNo("=The gate at dusk"));
        QVERIFY(journey.waitUntil(showsPicture));
        journey.screenshot("CardDetailsView-pictureWithoutCaption");
    }

    // A comment that begins in Hebrew stands at the right of its bubble, and any other at the left, as its
    // text is now, after each edit.
    void aCommentsAlignmentFollowsItsEditedText()
    {
        demo::DemoService service;
        Journey journey(service);
        openFromPush(journey, demo::cards::text);
        // Long enough to wrap, so that the lines show which side they keep to.
        const QString arabic = "سأحضر الأحذية للجميع صباح الخميس، والمجارف أيضا إن بقي مكان في السيارة";
        const QString hebrew = "אביא מגפיים לכולם ביום חמישי בבוקר, וגם את האתים אם יישאר מקום במכונית";
        // Where its last line is drawn: nearer to the right edge than to the left.
        const auto standsRight = [&](const QString &text) {
            QList<QQuickItem *> labels{journey.item("=" + text)};
            for (qsizetype i = 0; i < labels.size() && labels[i]; ++i)
                labels += labels[i]->childItems();
            for (const QQuickItem *label : labels) {
                const auto *document =
                    label ? label->findChild<QQuickTextDocument *>({}, Qt::FindDirectChildrenOnly) : nullptr;
                if (!document)
                    continue;
                const QTextLayout &layout = *document->textDocument()->lastBlock().layout();
                const QRectF line = layout.lineAt(layout.lineCount() - 1).naturalTextRect();
                return line.left() > label->width() - line.right() ? QString("right") : QString("left");
            }
            return QString();
        };
        const auto edit = [&](const QString &from, const QString &to) {
            journey.longPress("=" + from);
            journey.tap("editComment");
            QVERIFY(journey.reaches("EditTextCommentView"));
            journey.fill("description", to);
            journey.tap("save");
            QVERIFY(journey.reaches("CardDetailsView"));
            QVERIFY(journey.sees("=" + to));
        };

        journey.fill("commentText", arabic);
        journey.tap("sendComment");
        QVERIFY(journey.sees("=" + arabic));
        QCOMPARE(standsRight(arabic), "left");
        journey.screenshot("CardDetailsView-commentInArabic");
        edit(arabic, hebrew);
        QVERIFY(journey.waitUntil([&] { return standsRight(hebrew) == "right"; }));
        journey.screenshot("CardDetailsView-commentEditedToHebrew");
        edit(hebrew, arabic);
        QVERIFY(journey.waitUntil([&] { return standsRight(arabic) == "left"; }));
        journey.screenshot("CardDetailsView-commentEditedToArabic");
    }

    void aPollIsVotedInAndShowsItsResults()
    {
        demo::DemoService service;
        Journey journey(service);
        openFromPush(journey, demo::cards::openPoll);
        QVERIFY(journey.sees("pollVoteForm"));
        journey.screenshot("CardDetailsViewVote");

        journey.tap("changePollAnswer");
        QVERIFY(journey.sees("ok"));
        journey.tap("ok");
        journey.tap("pollVoteForm/changePollAnswer");
        journey.tap("changePollAnswer");
        journey.tap("ok");
        QVERIFY(journey.seesNo("pollVoteForm"));
        QVERIFY(journey.sees("votersCount"));
        journey.screenshot("CardDetailsViewResults");
    }

    void aDrawingOverAPictureIsPostedAsAComment()
    {
        demo::DemoService service;
        Journey journey(service);
        openFromPush(journey, demo::cards::picture);
        const int before = commentCount();

        journey.tap("selectedMessagePreview/openFile");
        QVERIFY(journey.waitUntil([&] { return journey.value("imagePreview", "canDraw").toBool(); }));
        journey.drag("drawingHolder", {80, 40});
        journey.screenshot("ImagePreviewComponent");
        journey.tap("saveButton");
        QVERIFY(journey.showsToast("Your drawing has been posted."));
        QVERIFY(journey.waitUntil([&] { return commentCount() == before + 1; }));
        QVERIFY(journey.seesNo("imagePreview"));
    }

    void everyKindOfContentShows_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("video") << demo::cards::video
                               << QStringList{"selectedMessagePreview/openFile", "videoContentRect"};
        QTest::newRow("file") << demo::cards::pdf << QStringList{"selectedMessagePreview/openFile"};
        QTest::newRow("link") << demo::cards::link << QStringList{"selectedMessagePreview/openLink"};
        QTest::newRow("picture") << demo::cards::picture << QStringList{"selectedMessagePreview/image"};
        QTest::newRow("picture comments")
            << demo::cards::longThread << QStringList{"openCommentFile/contentImage"};
    }

    // Each preview and each kind of comment row, which a QML warning would fail.
    void everyKindOfContentShows()
    {
        QFETCH(QString, card);
        QFETCH(QStringList, parts);
        demo::DemoService service;
        Journey journey(service);
        openFromPush(journey, card);
        fake<FakeClock>().advance(1s);
        journey.settle();
        // The picture comments lie above the newest ones.
        for (int step = 0; step < 20 && !journey.item(parts.first()); ++step) {
            QQuickItem *list = journey.item("commentsList");
            list->setProperty("contentY", list->property("contentY").toDouble() - 300);
            journey.settle();
        }
        for (const QString &part : std::as_const(parts))
            QVERIFY2(journey.sees(part), qPrintable(part));
        journey.screenshot("CardDetailsView-" + QString(QTest::currentDataTag()).replace(' ', '-'));
    }

    void aPictureCommentIsPostedAndChanged()
    {
        demo::DemoService service;
        Journey journey(service);
        openFromPush(journey, demo::cards::video);
        const int before = commentCount();

        fake<FakeMediaPicker>().queueFile(pictures::file("gate.jpg", pictures::jpeg({400, 300})));
        journey.tap("takeImage");
        QVERIFY(journey.reaches("EditPictureCommentView"));
        journey.fill("description", "The gate\nat dusk");
        journey.screenshot("EditPictureCommentView");
        journey.tap("save");
        QVERIFY(journey.reaches("CardDetailsView"));
        QVERIFY(journey.waitUntil([&] { return commentCount() == before + 1; }));
        QCOMPARE(service.requests("UploaderComm.ashx").last()["Descc"], "The gate\r\nat dusk");
        QVERIFY(journey.sees("=The gate\nat dusk"));
        QVERIFY(journey.sees("openCommentFile/contentImage"));

        // Its author changes its text; the picture stays.
        journey.longPress("=The gate\nat dusk");
        journey.tap("editComment");
        QVERIFY(journey.reaches("EditPictureCommentView"));
        journey.fill("description", "The gate at dusk, from the lane");
        journey.tap("save");
        QVERIFY(journey.reaches("CardDetailsView"));
        QVERIFY(journey.sees("=The gate at dusk, from the lane"));
    }

    void aThreadScrollsToItsFirstCommentAndBack_data()
    {
        QTest::addColumn<int>("comments");
        QTest::newRow("12") << 12;
        QTest::newRow("40") << 40;
        QTest::newRow("2,000") << 2000;
    }

    // With the wheel and by dragging, fast and slow, up to the first comment and down to the newest, twice:
    // the client keeps answering, and makes no more rows and takes no more memory the second time.
    void aThreadScrollsToItsFirstCommentAndBack()
    {
        QFETCH(int, comments);
        demo::DemoService service;
        const demo::Card card = postThreadCard(service);
        // The first few come with the card, and the rest with the thread's next refresh.
        const int first = std::min(comments, 10);
        for (int number = 1; number <= first; ++number)
            addComment(service, card, number, comments);
        Journey journey(service);
        openFromPush(journey, threadCard);
        QVERIFY(journey.waitUntil([&] { return commentCount() == first; }));
        for (int number = first + 1; number <= comments; ++number)
            addComment(service, card, number, comments);
        fake<FakeClock>().advance(5s);
        QVERIFY(journey.waitUntil([&] { return commentCount() == comments; }));
        journey.settle();
        QQuickItem *list = journey.item("commentsList");
        QVERIFY(list);

        qint64 memory = 0;
        for (int round = 1; round <= 2; ++round) {
            const Watchdog watchdog(90s, "Scrolling the thread");
            journey.wheel("commentsList", 12, 80);
            journey.wheel("commentsList", 40, 2);
            // Up and down in quick strokes, each taken before the last has come to rest.
            const QPoint middle = list->mapToScene(list->boundingRect().center()).toPoint();
            for (int drag = 0; drag < 30; ++drag) {
                const QPoint stroke(0, drag % 2 ? -150 : 200);
                QTest::mousePress(&journey.window(), Qt::LeftButton, {}, middle);
                for (int step = 1; step <= 5; ++step)
                    QTest::mouseMove(&journey.window(), middle + stroke * step / 5, 8);
                QTest::mouseRelease(&journey.window(), Qt::LeftButton, {}, middle + stroke, 8);
            }
            pullScrollBar(journey, *list, true);
            for (int step = 0; step < 30 && !journey.item("=The first sighting"); ++step)
                journey.wheel("commentsList", 10, 2);
            QVERIFY(journey.sees("=The first sighting"));
            journey.wheel("commentsList", -20, 2);
            pullScrollBar(journey, *list, false);
            for (int step = 0; step < 30 && !journey.item("=The newest sighting"); ++step)
                journey.drag("commentsList", {0, -300});
            QVERIFY(journey.sees("=The newest sighting"));
            journey.settle();
            QVERIFY2(rowsMade(*list) < 60, qPrintable(QString::number(rowsMade(*list))));
            if (round == 1)
                memory = residentMemory();
        }
        QVERIFY2(residentMemory() - memory < 64 << 20,
                 qPrintable(QString("%1 MiB more").arg((residentMemory() - memory) >> 20)));
        journey.screenshot("CardDetailsView-thread-" + QString(QTest::currentDataTag()));
    }

    void aThreadThatGrewWhileClosedOffersItsEarlierComments_data()
    {
        QTest::addColumn<int>("before");
        QTest::newRow("from none") << 0;
        QTest::newRow("from a few") << 5;
    }

    // More than a page came after the thread was last read: it opens at the newest page, and the earlier
    // comments, those read before among them, come in order above it.
    void aThreadThatGrewWhileClosedOffersItsEarlierComments()
    {
        QFETCH(int, before);
        demo::DemoService service;
        const demo::Card card = postThreadCard(service);
        const auto addComments = [&](int from, int to) {
            for (int number = from; number <= to; ++number)
                service.call(demo::people::ana, "New_AddComment",
                             card.variables({{"input", QString("Sighting %1").arg(number)}}));
        };
        addComments(1, before);
        Journey journey(service);
        QVERIFY(journey.startInRoom());
        journey.tap(text(threadCard));
        QVERIFY(journey.reaches("CardDetailsView"));
        QCOMPARE(commentCount(), before);
        journey.tap("goBack");
        QVERIFY(journey.reaches("CardsView"));

        const int comments = before + 35;
        addComments(before + 1, comments);
        journey.tap(text(threadCard));
        QVERIFY(journey.reaches("CardDetailsView"));
        QCOMPARE(commentCount(), 30);
        for (int step = 0; step < 30 && !journey.item("loadOlderComments"); ++step)
            journey.wheel("commentsList", 10, 2);
        journey.tap("loadOlderComments");
        QVERIFY(journey.waitUntil([&] { return commentCount() == comments; }));
        const auto thread = WallModel::instance().cardsListViewVO()->selectedWallMessage();
        for (int at = 0; at < comments; ++at)
            QCOMPARE(thread->commentsCollection().at(at)->messageText(), QString("Sighting %1").arg(at + 1));
        // The earlier comments come in above what the user was reading, who scrolls up to them.
        for (int step = 0; step < 30 && !journey.item(text("Sighting 1")); ++step)
            journey.wheel("commentsList", 10, 2);
        QVERIFY(journey.sees(text("Sighting 1")));
        QVERIFY(journey.seesNo("loadOlderComments"));
    }

    void aHalfWrittenCommentWaitsOverEveryEditorAndAFailedOneComesBackAheadOfIt()
    {
        demo::DemoService service;
        Journey journey(service);
        openFromPush(journey, demo::cards::text);
        journey.fill("commentText", "I will bring the boots");
        journey.tap("sendComment");
        QVERIFY(journey.sees("=I will bring the boots"));
        journey.fill("commentText", "And a spade");
        const auto comesBack = [&](const QString &editor) {
            QVERIFY(journey.reaches(editor));
            journey.pressBack();
            QVERIFY(journey.reaches("CardDetailsView"));
            QVERIFY(journey.sees("commentText"));
            QCOMPARE(composed(journey), "And a spade");
        };

        journey.tap("cardActions");
        journey.tap("editCard");
        comesBack("EditCardView");
        journey.longPress("=I will bring the boots");
        journey.tap("editComment");
        comesBack("EditTextCommentView");
        fake<FakeMediaPicker>().queueFile(pictures::file("boots.jpg", pictures::jpeg({400, 300})));
        journey.tap("takeImage");
        comesBack("EditPictureCommentView");

        // Unanswered, it comes back ahead of what was typed while it was on its way.
        service.stall("New_AddComment", demo::Calls::All);
        journey.tap("commentText");
        journey.tap("sendComment");
        QCOMPARE(composed(journey), QString());
        // The service has it before the wait for its reply runs out, however slowly the machine goes.
        QVERIFY(journey.waitUntil([&] { return service.requests("New_AddComment").size() == 2; }));
        QCOMPARE(service.requests("New_AddComment").last()["input"], "And a spade");
        journey.type("Or two");
        fake<FakeClock>().advance(20s);
        QVERIFY(journey.waitUntil([&] { return composed(journey) == "And a spade\nOr two"; }));
    }

    // Tab goes through every control in reading order, Shift+Tab back, and each shows that it has the focus.
    void theScreenIsWalkedWithTheKeyboard()
    {
        demo::DemoService service;
        Journey journey(service);
        openFromPush(journey, demo::cards::picture);
        fake<FakeClock>().advance(1s);
        journey.settle();

        const QStringList order{
            "goBack",           "cardActions",      "openFile",         "isMessageCollapsed",
            "commentLongPress", "commentLongPress", "commentLongPress", "commentText",
            "sendComment",      "takePhoto",        "takeImage",        "takeVideo"};
        const auto focused = [&]() -> QQuickItem * {
            QQuickItem *item = journey.window().activeFocusItem();
            // The compose bar's field is named by the bar.
            while (item && item->objectName().isEmpty())
                item = item->parentItem();
            return item;
        };
        const auto looks = [&](QQuickItem *item) {
            return journey.window().grabWindow().copy(item->mapRectToScene(item->boundingRect()).toRect());
        };
        QList<QQuickItem *> reached;
        for (const QString &name : order) {
            journey.press(Qt::Key_Tab);
            journey.settle();
            QQuickItem *item = focused();
            QVERIFY(item);
            QCOMPARE(item->objectName(), name);
            const QImage withFocus = looks(item);
            if (!reached.isEmpty())
                QVERIFY2(looks(reached.last()) != reached.last()->property("shownWithFocus").value<QImage>(),
                         qPrintable(reached.last()->objectName()));
            item->setProperty("shownWithFocus", withFocus);
            reached << item;
        }
        journey.press(Qt::Key_Tab);
        QCOMPARE(focused()->objectName(), "goBack");
        for (qsizetype at = reached.size() - 1; at >= 0; --at) {
            journey.press(Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(focused()->objectName(), reached.at(at)->objectName());
            QCOMPARE(focused(), reached.at(at));
        }
    }
};

KAMRO_TEST(CardDetailsJourneyTest)
#include "CardDetailsJourneyTest.moc"
