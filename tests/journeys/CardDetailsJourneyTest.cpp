#include "controller/utils/CollectionUtil.h"
#include "kit/Loose.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "support/view/Journey.h"

#include <QJsonDocument>

namespace {

// A push that names the card, as the phone delivers it: Android as text, iOS as an object.
QJsonObject pushFor(const demo::Card &card)
{
    const QJsonObject target{{"courseId", QString::number(card.roomId)},
                             {"courseKey", card.roomKey},
                             {"medId", QString::number(card.mediaId)},
                             {"feedId", QString::number(card.feedbackId)},
                             {"pollId", QString::number(card.pollId)},
                             {"coomKind", QString::number(card.wallKind)},
                             {"groupId", card.spaceId}};
    if (Journey::isIos())
        return {{"aps", QJsonObject{{"data", target}, {"alert", "A new comment"}}}};
    return {{"data", QString::fromUtf8(QJsonDocument(target).toJson(QJsonDocument::Compact))},
            {"contentTitle", "Kamro"},
            {"contentText", "A new comment"}};
}

// Maya, launched by a push about that card, which opens at once.
void openFromPush(Journey &journey, const QString &cardText)
{
    fake<FakePush>().starter = pushFor(journey.service.card(cardText));
    journey.storeSignIn();
    journey.start();
    QVERIFY(journey.reaches("CardDetailsView"));
}

int commentCount()
{
    const auto card = WallModel::instance().cardsListViewVO()->selectedWallMessage();
    return card ? card->commentsCollection().count() : -1;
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
        QMetaObject::invokeMethod(journey.item("commentsList"), "positionViewAtBeginning");
        QVERIFY(journey.sees("selectedMessagePreview"));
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
        journey.fill("description", "I can water on Mondays and Thursdays");
        journey.screenshot("EditTextCommentView");
        journey.tap("save");
        QVERIFY(journey.reaches("CardDetailsView"));
        const auto card = WallModel::instance().cardsListViewVO()->selectedWallMessage();
        QCOMPARE(card->commentsCollection().at(60)->messageText(), "I can water on Mondays and Thursdays");
        QVERIFY(journey.sees("=I can water on Mondays and Thursdays"));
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
};

KAMRO_TEST(CardDetailsJourneyTest)
#include "CardDetailsJourneyTest.moc"
