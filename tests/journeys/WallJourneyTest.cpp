/*
 * Drives a room's wall through its screen against a demo service, and checks both what the user
 * sees and which requests went out. A test builds the service, then a journey on top of it, opens
 * the garden room, and from there taps, types and drags by item name. The service can be told to
 * fail, drop or stall calls, and the fake clock passes time-outs without real waiting. Replies
 * come later, so a step that depends on one waits for its effect first.
 */
#include "model/model/LocaleModel.h"
#include "model/model/RoomsModel.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "support/FakeClock.h"
#include "support/FakeRuntime.h"
#include "support/view/Journey.h"

namespace {

// Counts the cards that the model holds, not the rows on screen, so it needs a selected room and
// includes cards scrolled out of sight.
int shownCards()
{
    return RoomsModel::selectedRoom()->currentGroup()->wallMessages().count();
}

// What the compose bar shows.
QString composed(const Journey &journey)
{
    return journey.value("commentText", "text").toString();
}

// The card in the middle of the wall, and how far below the top of the list its row stands.
std::pair<QObject *, qreal> cardInSight(Journey &journey)
{
    QQuickItem *list = journey.item("wallMessageList");
    const qreal contentY = list->property("contentY").toReal();
    int index = -1;
    // indexAt() takes a position in the content, not in the viewport, so the scroll offset is
    // added: with contentY at 500 and a height of 600, it asks for the row at 800.
    QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, list->width() / 2),
                              Q_ARG(qreal, contentY + list->height() / 2));
    QQuickItem *row = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    // The null card lets the caller tell that no row was found; without that check, two empty
    // results would compare equal and pass.
    if (!row)
        return {};
    // Rows added above raise y and contentY by the same amount when the view holds its place: 900
    // - 700 and 4900 - 4700 both give 200.
    return {row->property("item").value<QObject *>(), row->y() - contentY};
}

} // namespace

class WallJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void opensARoomAndReadsItsWallBackToTheFirstCard()
    {
        demo::DemoService service;
        Journey journey(service);
        journey.openGarden();

        QVERIFY(journey.sees(QString("=") + demo::cards::poll));
        QVERIFY(journey.sees("=new"));
        QCOMPARE(journey.value("title", "text"), demo::rooms::garden);
        journey.screenshot("CardsView");
        QCOMPARE(shownCards(), 20);

        // The button shows once the reader has come up to the first card.
        QVERIFY(journey.seesNo("loadOlderCards"));
        for (int i = 0; i < 20 && !journey.item("wallMessageList")->property("atYBeginning").toBool(); ++i)
            journey.drag("wallMessageList", {0, 300});
        journey.settle();
        // Taken at rest and before the tap, since the older cards must come in above without
        // moving the card being read.
        const auto before = cardInSight(journey);
        QVERIFY(before.first);
        journey.tap("loadOlderCards");
        // The first load gave 20 cards, so this one adds 28, and the button goes with it.
        QVERIFY(journey.waitUntil([] { return shownCards() == 48; }));
        QVERIFY(journey.seesNo("loadOlderCards"));
        QCOMPARE(service.requests("GetCards").last().variables["Paging"], "1");
        journey.settle();
        QCOMPARE(cardInSight(journey), before);

        // Quick drags both ways, over rows of every height, leave the list at rest where they ended.
        for (int i = 0; i < 16; ++i)
            journey.drag("wallMessageList", {0, 300});
        journey.settle();
        QVERIFY(journey.item("wallMessageList")->property("atYBeginning").toBool());
        // Every fourth drag goes the other way: 12 of -300 and 4 of 300 make 2400 towards the
        // newer cards, if the list is that long.
        for (int i = 0; i < 16; ++i)
            journey.drag("wallMessageList", {0, i % 4 == 3 ? 300 : -300});
        journey.settle();
        QVERIFY(journey.sees("wallMessageList"));

        journey.pressBack();
        QVERIFY(journey.reaches("RoomsView"));
    }

    void postsATextFromTheComposeBarAndGetsItBackWhenThatFails()
    {
        demo::DemoService service;
        Journey journey(service);
        journey.openGarden();

        journey.fill("commentText", "Who has the key to the shed?");
        journey.tap("sendComment");
        QVERIFY(journey.sees("=Who has the key to the shed?"));
        QCOMPARE(journey.value("commentText", "text"), "");
        QCOMPARE(service.requests("New_AddFeedback").size(), 1);

        service.fail("New_AddFeedback");
        journey.fill("commentText", "  ");
        journey.tap("sendComment");
        journey.fill("commentText", "The gate is open until six.");
        journey.tap("sendComment");
        QVERIFY(journey.waitUntil(
            [&] { return journey.value("commentText", "text") == "The gate is open until six."; }));
        // The first post and the failed one; the blank text in between sent no request.
        QCOMPARE(service.requests("New_AddFeedback").size(), 2);

        // Two that go unanswered come back in the order in which they were written, ahead of what has been
        // typed since, and the user goes on writing where they were.
        service.stall("New_AddFeedback", demo::Calls::All);
        // fill() replaces the text that came back above, while type() below adds to what the bar
        // holds.
        journey.fill("commentText", "Tools are in the shed.\nThe big ones too.");
        journey.tap("sendComment");
        journey.type("Keys under the pot.");
        journey.tap("sendComment");
        QCOMPARE(journey.value("commentText", "text"), "");
        journey.type("Back at noon");
        fake<FakeClock>().advance(20s);
        // One toast for the post that failed above, and one for each of the two that timed out.
        QVERIFY(journey.waitUntil([&] { return journey.toasts.size() == 3; }));
        // Typed after the texts came back, it must land behind "noon", which shows that the cursor
        // kept its place.
        journey.type("!");
        QCOMPARE(journey.value("commentText", "text"),
                 "Tools are in the shed.\nThe big ones too.\nKeys under the pot.\nBack at noon!");
        // Two from before and these two: what came back is not sent again by itself.
        QCOMPARE(service.requests("New_AddFeedback").size(), 4);
    }

    // A post that never reached the service is kept to be sent again, but only once the wall shows that it
    // was not made; one that the service made while the client had given up on it shows when it is sent
    // again, which makes no second card.
    void aPostWhoseReplyNeverCameIsMadeOnce()
    {
        demo::DemoService service;
        Journey journey(service);
        journey.openGarden();
        const auto composes = [&](const QString &text) {
            return journey.waitUntil([&] { return journey.value("commentText", "text") == text; });
        };
        const QString lost = "Who has the ladder?";
        service.drop("New_AddFeedback");
        journey.fill("commentText", lost);
        journey.tap("sendComment");
        QVERIFY(composes(lost));

        // Frozen, it cannot say whether the post was made, so it is not sent.
        service.stall({}, demo::Calls::All);
        // Counted before the tap, so that the wait below sees the load that sending starts. The
        // clock may move only once that load is under way, as it is the one that has to time out.
        const qsizetype loads = service.requests("GetCards").size();
        journey.tap("sendComment");
        QVERIFY(journey.waitUntil([&] { return service.requests("GetCards").size() > loads; }));
        fake<FakeClock>().advance(20s);
        QVERIFY(composes(lost));
        service.release({});
        journey.tap("sendComment");
        QVERIFY(journey.sees("=" + lost));
        QVERIFY(composes(""));
        // The dropped post and the last one; the try while the service was frozen added none.
        QCOMPARE(service.requests("New_AddFeedback").size(), 2);

        const QString made = "The ladder is back in the shed.";
        service.stall({}, demo::Calls::All);
        journey.fill("commentText", made);
        journey.tap("sendComment");
        // The service must hold the post before the clock moves; otherwise the time-out could come
        // first, with nothing for release() to carry out.
        QVERIFY(journey.waitUntil([&] { return service.requests("New_AddFeedback").size() == 3; }));
        fake<FakeClock>().advance(20s);
        QVERIFY(composes(made));
        QVERIFY(journey.showsToast(localeText("Command.AddCommentFaultWithMessage", {made})));
        service.release({});
        journey.tap("sendComment");
        QVERIFY(composes(""));
        QVERIFY(journey.sees("=" + made));
        journey.settle();
        QCOMPARE(journey.items("=" + made).size(), 1);
        // Still three: the second tap found the card on the wall and sent no post.
        QCOMPARE(service.requests("New_AddFeedback").size(), 3);
    }

    // Goes through three places to write, the garden's own wall, its tools space and the chess
    // room, and checks on arrival that the bar holds only the draft typed there.
    void aDraftStaysInTheRoomAndSpaceWhereItWasTyped()
    {
        demo::DemoService service;
        Journey journey(service);
        journey.openGarden();
        const QString garden = "Seeds for the north beds";
        journey.fill("commentText", garden);

        journey.tap(QString("=") + demo::cards::text);
        QVERIFY(journey.reaches("CardDetailsView"));
        journey.pressBack();
        QVERIFY(journey.reaches("CardsView"));
        QCOMPARE(composed(journey), garden);

        journey.tap("isMenuOpened");
        journey.tap(QString("=") + demo::spaces::tools);
        QVERIFY(journey.waitUntil(
            [] { return RoomsModel::selectedRoom()->currentGroup()->groupName() == demo::spaces::tools; }));
        QVERIFY(journey.sees("commentText"));
        QCOMPARE(composed(journey), QString());
        journey.fill("commentText", "Who has the rake?");
        journey.pressBack();
        // Back leaves the space first, for the room's own wall with group id 0; the next one
        // leaves the room.
        QVERIFY(journey.waitUntil([] { return RoomsModel::selectedRoom()->currentGroup()->groupId() == 0; }));
        QCOMPARE(composed(journey), garden);

        // Another room shows neither, and posts only what was typed there.
        journey.pressBack();
        QVERIFY(journey.reaches("RoomsView"));
        journey.tap(QString("=") + demo::rooms::chess);
        QVERIFY(journey.reaches("CardsView"));
        QCOMPARE(composed(journey), QString());
        journey.fill("commentText", "Board night on Friday");
        journey.tap("sendComment");
        QVERIFY(journey.sees("=Board night on Friday"));
        QCOMPARE(service.requests("New_AddFeedback").size(), 1);
        QCOMPARE(service.requests("New_AddFeedback").last()["input"], "Board night on Friday");

        journey.pressBack();
        QVERIFY(journey.reaches("RoomsView"));
        journey.tap(QString("=") + demo::rooms::garden);
        QVERIFY(journey.reaches("CardsView"));
        QVERIFY(journey.sees("commentText"));
        QCOMPARE(composed(journey), garden);
        journey.tap("isMenuOpened");
        journey.tap(QString("=") + demo::spaces::tools);
        QVERIFY(journey.waitUntil([&] { return composed(journey) == "Who has the rake?"; }));
    }

    void theCardMenuMutesCopiesAndDeletes()
    {
        demo::DemoService service;
        Journey journey(service);
        journey.openGarden();
        const QString card = QString("=") + demo::cards::text;

        journey.longPress(card);
        QVERIFY(journey.sees("cardActionCallout"));
        // Opening the menu asks for the mute status, and the toggle is tapped only after that
        // request is out.
        QVERIFY(journey.waitUntil([&] { return service.requests("MuteStatus").size() == 1; }));
        journey.screenshot("SelectedCardActionCallout");
        journey.tap("changeMuteStatus");
        QVERIFY(journey.sees("=Unmute"));
        QCOMPARE(service.requests("ChangeMuteStatus").value(0).variables["Mute"], "true");

        journey.tap("copyCardText");
        QVERIFY(journey.seesNo("cardActionCallout"));
        QCOMPARE(fake<FakeRuntime>().clipboard, demo::cards::text);

        journey.tap("showComments/moreActionsButton");
        journey.tap("removeCard");
        journey.tap("ok");
        QVERIFY(journey.showsToast("The card was deleted."));
        QVERIFY(journey.seesNo(card));
        QCOMPARE(service.requests("New_DeleteItem").size(), 1);
    }
};

KAMRO_TEST(WallJourneyTest)
#include "WallJourneyTest.moc"
