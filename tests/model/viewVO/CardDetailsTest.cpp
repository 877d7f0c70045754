/*
 * Drives the card details screen of a running client against the demo service: paging and
 * refreshing comments, sending, changing and deleting them, voting, and opening a card from a
 * push. Garden signs in, waits for the rooms, selects one and ends on its wall; open() then leads
 * to a card's details. Many tests stall a request, act while it is out and then release it, to
 * show that a late reply reaches the card it was meant for. The view objects belong to shared
 * models, so the tests watch the same state that the screens use.
 */
#include "controller/helper/notification/NotificationController.h"
#include "controller/utils/CollectionUtil.h"
#include "controller/utils/PopupUtil.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LocaleModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/InvokeDataVO.h"
#include "model/vo/card/poll/PollVO.h"
#include "model/vo/comment/LoadWallCommentsVo.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"
#include "model/vo/viewVO/comments/TextCommentStateVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "support/app/Client.h"
#include "support/app/Rows.h"
#include "support/app/ServiceFaults.h"

namespace {

// Maya, on the wall of her garden.
struct Garden
{
    Garden()
    {
        client.storeSignIn();
        client.start();
        // The room can be looked up only after the list has arrived, and selecting it is what
        // leads to the wall.
        QVERIFY(test::waitUntil([this] { return rooms.roomsLoaded(); }));
        room =
            CollectionUtil::getObjectById(rooms.roomsCollection(), demo::rooms::garden, &RoomVO::courseName);
        rooms.selectRoom(room.get());
        QVERIFY(client.reaches("CardsView"));
    }

    // Looks only in the room's current group, by the card's text or by its poll's question. Null
    // means that no card there has the text, which is how a deletion is checked.
    std::shared_ptr<WallMessageVO> card(const QString &text) const
    {
        for (const auto &card : room->currentGroup()->wallMessages())
            if (card->longDescription() == text || card->question() == text)
                return card;
        return nullptr;
    }

    // Opens the card's details and waits for them.
    std::shared_ptr<WallMessageVO> open(const QString &text)
    {
        // The card is looked up before the screen changes, and null is returned if the details do
        // not come up, so a test can check the result alone.
        const auto found = card(text);
        wall.goToCardDetails(found.get());
        return client.reaches("CardDetailsView") ? found : nullptr;
    }

    // The ids keep the order of the collection, so they show both which comments are there and how
    // they are sorted.
    QList<double> commentIds(const WallMessageVO &card) const
    {
        QList<double> ids;
        for (const auto &comment : card.commentsCollection())
            ids.append(comment->commentId());
        return ids;
    }

    // Members are made in the order they are declared. The client needs the service, and the
    // references below are taken from the models only after the client exists.
    demo::DemoService service;
    Client client{service};
    RoomListViewVO &rooms = *RoomsModel::instance().roomListViewVO();
    CardsListViewVO &wall = *WallModel::instance().cardsListViewVO();
    CardDetailStateVO &details = *WallModel::instance().cardsDetailViewVO();
    std::shared_ptr<RoomVO> room;
};

// True only for strictly rising ids. 1, 2, 3 passes; 1, 2, 2 is sorted too, but adjacent_find
// meets the equal pair and the result is false.
bool isAscending(const QList<double> &ids)
{
    return std::ranges::is_sorted(ids) && std::ranges::adjacent_find(ids) == ids.end();
}

} // namespace

class CardDetailsTest : public QObject
{
    Q_OBJECT

private slots:
    // The thread has 66 comments and they come in pages of 30: 30 at first, 60 after one step
    // back, 66 after the next.
    void aThreadPagesBackAndRefreshesOnlyWhatIsNew()
    {
        Garden garden;
        const auto thread = garden.open(demo::cards::longThread);
        QVERIFY(thread);
        QCOMPARE(thread->commentsCollection().count(), 30);
        // The history counts as full only once a page back has reached the beginning, here the
        // last one with its 6 comments.
        QVERIFY(!thread->fullHistoryLoaded());

        garden.details.loadComments(true);
        QVERIFY(test::waitUntil([&] { return thread->commentsCollection().count() == 60; }));
        garden.details.loadComments(true);
        QVERIFY(test::waitUntil([&] { return thread->fullHistoryLoaded(); }));
        QCOMPARE(thread->commentsCollection().count(), 66);
        // Older pages are put in front of what is there. Strictly rising ids show that no page was
        // added at the wrong end and no comment twice.
        QVERIFY(isAscending(garden.commentIds(*thread)));

        // The object itself is kept, to show later that a refresh adds to the collection and
        // leaves the comments already loaded in place.
        const WallCommentVO *newest = thread->commentsCollection().at(65).get();
        // Another member writes through the service directly, so the app learns of the comment
        // only by refreshing.
        garden.service.call(
            demo::people::omar, "New_AddComment",
            garden.service.card(demo::cards::longThread).variables({{"input", "I can, in July"}}));
        garden.details.loadComments(false, true);
        QVERIFY(test::waitUntil([&] { return thread->commentsCollection().count() == 67; }));
        // The refresh sends the id of the newest comment it has, which is how only the one new
        // comment comes back.
        QCOMPARE(garden.service.requests("Multi_First_getComments").last()["BigId"],
                 kit::toText(newest->commentId()));
        QCOMPARE(thread->commentsCollection().at(65).get(), newest);
        QCOMPARE(thread->commentsCollection().at(66)->messageText(), "I can, in July");
        QVERIFY(thread->fullHistoryLoaded());
    }

    void aLateReplyLandsOnTheCardThatAskedForIt()
    {
        Garden garden;
        const auto thread = garden.open(demo::cards::longThread);
        // The page of older comments is held back while the user leaves this card and opens
        // another.
        garden.service.stall("New_Next_getComments");
        garden.details.loadComments(true);
        garden.details.goBack();
        // The older comments still hold the spinner up, so these wait for the screens alone.
        QVERIFY(faults::shows(garden.client, "CardsView"));
        const auto picture = garden.card(demo::cards::picture);
        garden.wall.goToCardDetails(picture.get());
        QVERIFY(faults::shows(garden.client, "CardDetailsView"));
        // Taken before the release. The late page has to bring the thread to 60 and leave this
        // list and the selection as they were.
        const QList<double> pictureComments = garden.commentIds(*picture);

        garden.service.release("New_Next_getComments");
        QVERIFY(test::waitUntil([&] { return thread->commentsCollection().count() == 60; }));
        QCOMPARE(garden.commentIds(*picture), pictureComments);
        QCOMPARE(garden.wall.selectedWallMessage(), picture);
    }

    // The compose bar is emptied when a comment is sent, not when the reply comes, so text typed
    // in between must survive the reply. A failed comment is put back into the bar.
    void aCommentGoesOutOnceAndComesBackIfItFails()
    {
        Garden garden;
        const auto card = garden.open(demo::cards::text);
        const int before = card->commentsCollection().count();

        garden.service.stall("New_AddComment");
        garden.details.setCommentMessage("  Boots, \nand gloves\r ");
        garden.details.sendComment(garden.details.commentMessage());
        QCOMPARE(garden.details.commentMessage(), "");
        garden.details.setCommentMessage("Also a hat");
        garden.service.release("New_AddComment");
        QVERIFY(test::waitUntil([&] { return card->commentsCollection().count() == before + 1; }));
        // Blanks and line breaks are cut from both ends, and the inner break is sent as a carriage
        // return and a line feed. The blank in front of that break stays.
        QCOMPARE(garden.service.requests("New_AddComment").last()["input"], "Boots, \r\nand gloves");
        QCOMPARE(garden.details.commentMessage(), "Also a hat");

        // The text has 48 characters, one too many for the toast, which shows the first 47 and
        // three dots. The bar gets the whole text back.
        const QString long48 = QString(47, 'a') + "b";
        garden.service.fail("New_AddComment");
        garden.details.setCommentMessage(long48);
        garden.details.sendComment(long48);
        QVERIFY(garden.client.showsToast(
            localeText("Command.AddCommentFaultWithMessage", {QString(47, 'a') + "..."})));
        QCOMPARE(garden.details.commentMessage(), long48);

        // A comment of blanks alone is not sent, so the count stays at 2: the one that arrived and
        // the one that failed.
        garden.details.sendComment(" \n ");
        QCOMPARE(garden.service.requests("New_AddComment").size(), 2);
    }

    void aCommentIsChangedAndDeletedOnItsOwnCard()
    {
        Garden garden;
        const auto card = garden.open(demo::cards::picture);
        const auto comment = card->commentsCollection().at(0);
        TextCommentStateVO &editor = *WallModel::instance().textCommentStateVO();

        garden.details.changeComment(comment.get());
        QVERIFY(garden.client.reaches("EditTextCommentView"));
        // Saving an empty comment raises an alert and leaves the editor open. The alert has to be
        // closed before the next save.
        editor.changingCommentVO()->setDescription(" ");
        editor.save();
        QVERIFY(PopupUtil::currentPopup());
        PopupUtil::currentPopup()->ok();

        // The fault hits one request. The editor stays open with the text already trimmed, and the
        // same save repeated afterwards goes through.
        garden.service.fail("New_EditComm");
        editor.changingCommentVO()->setDescription("Lovely\n");
        editor.save();
        QVERIFY(garden.client.showsToast(localeText("Command.AddFeedbackFault")));
        QCOMPARE(garden.client.view(), "EditTextCommentView");
        QCOMPARE(editor.changingCommentVO()->description(), "Lovely");

        editor.save();
        QVERIFY(garden.client.reaches("CardDetailsView"));
        QCOMPARE(comment->messageText(), "Lovely");

        garden.service.stall("New_DeleteItem");
        garden.details.setSelectedWallComment(comment);
        garden.details.deleteComment();
        // The selection moves on while the deletion is still out. The comment to be deleted is the
        // one selected when deleteComment was called, and the new selection must outlive the
        // reply.
        garden.details.setSelectedWallComment(card->commentsCollection().at(1));
        garden.service.release("New_DeleteItem");
        QVERIFY(test::waitUntil([&] { return card->commentsCollection().indexOf(comment.get()) < 0; }));
        QCOMPARE(garden.service.requests("New_DeleteItem").last()["commentid"],
                 kit::toText(comment->commentId()));
        QVERIFY(garden.details.selectedWallComment());

        // A failed deletion leaves the comment in the list and only shows a toast.
        garden.service.fail("New_DeleteItem");
        const int count = card->commentsCollection().count();
        garden.details.deleteComment();
        QVERIFY(garden.client.showsToast(localeText("Command.deleteCommentFault")));
        QCOMPARE(card->commentsCollection().count(), count);
    }

    // The details stay until the card is gone, and stay for good when it could not be deleted.
    void aCardDeletedFromItsDetailsGivesWayToTheWall()
    {
        Garden garden;
        const auto card = garden.open(demo::cards::text);
        garden.service.fail("New_DeleteItem");
        garden.wall.removeCard(false);
        QVERIFY(garden.client.showsToast(localeText("Command.fail.deleteMessageFault")));
        QCOMPARE(garden.client.view(), "CardDetailsView");
        QCOMPARE(garden.wall.selectedWallMessage(), card);

        garden.service.stall("New_DeleteItem");
        garden.wall.removeCard(false);
        garden.wall.removeCard(false); // an impatient second tap
        // Leaves time for a screen that would close too early, before the reply, to do so.
        QTest::qWait(100);
        QCOMPARE(garden.client.view(), "CardDetailsView");
        garden.service.release("New_DeleteItem");
        QVERIFY(garden.client.reaches("CardsView"));
        QVERIFY(garden.client.showsToast(localeText("Command.deleteCard")));
        QVERIFY(!garden.card(demo::cards::text));
        QVERIFY(!garden.wall.selectedWallMessage());
        // Two requests in all: the one that failed, and a single one for both taps.
        QCOMPARE(garden.service.requests("New_DeleteItem").size(), 2);
    }

    void aVoteKeepsItsTicksUntilItIsSent()
    {
        Garden garden;
        const auto poll = garden.open(demo::cards::openPoll);
        QVERIFY(poll);
        QVERIFY(garden.details.isPollVoteState());
        PollVO &answers = *poll->pollVO();

        // With no answer ticked the vote is stopped by an alert.
        garden.details.changePollAnswer();
        QVERIFY(PopupUtil::currentPopup());
        QCOMPARE(PopupUtil::currentPopup()->message(), localeText("Command.chooseOneAnswerAlert"));
        PopupUtil::currentPopup()->ok();

        answers.changeAnswer(answers.answer1(), true);
        // The count is noted so that the wait below ends on a request made by this refresh and not
        // on an earlier one.
        const int statistics = garden.service.requests("New_PoolAnswers").size();
        garden.details.loadComments();
        QVERIFY(
            test::waitUntil([&] { return garden.service.requests("New_PoolAnswers").size() > statistics; }));
        QVERIFY(garden.client.reaches("CardDetailsView"));
        // The refresh brings statistics for the same poll object, and the tick that has not been
        // sent must still be there.
        QVERIFY(answers.answer1()->selected());

        // With an answer ticked the alert now asks for confirmation, and closing it with ok sends
        // the vote.
        garden.details.changePollAnswer();
        QCOMPARE(PopupUtil::currentPopup()->message(), localeText("Command.changeConfirmAlert"));
        PopupUtil::currentPopup()->ok();
        QVERIFY(test::waitUntil([&] { return !garden.details.isPollVoteState(); }));
        // A result id above zero marks the poll as voted. The count of the answer is waited for
        // separately, since it may come later than the end of the voting state.
        QVERIFY(answers.resultId() > 0);
        QVERIFY(test::waitUntil([&] { return answers.answer1()->answerCount() >= 1; }));
        QCOMPARE(garden.service.requests("New_InsertPoolAnser2").last()["Answer1"], "true");

        // Asking to vote again on an answered poll brings an alert and does not return to the
        // voting state.
        garden.details.callAdminVote();
        QVERIFY(test::waitUntil([] { return PopupUtil::currentPopup() != nullptr; }));
        QCOMPARE(PopupUtil::currentPopup()->message(), localeText("Command.alreadyVoted"));
        PopupUtil::currentPopup()->ok();
        QVERIFY(!garden.details.isPollVoteState());
    }

    // The user's own task opens on its results, and the service is not even asked whether she has
    // voted until callAdminVote is called.
    void theAuthorOfATaskVotesOnlyWhenAsked()
    {
        Garden garden;
        const auto task = garden.open(demo::cards::task);
        QVERIFY(task);
        QVERIFY(!garden.details.isPollVoteState());
        QVERIFY(garden.service.requests("DidAnswerPool").isEmpty());

        garden.details.callAdminVote();
        QVERIFY(test::waitUntil([&] { return garden.details.isPollVoteState(); }));
        task->pollVO()->changeAnswer(task->pollVO()->answer2(), true);
        garden.details.changePollAnswer();
        QVERIFY(test::waitUntil([&] { return !garden.details.isPollVoteState(); }));
        // Unlike the vote on the open poll, this one went out without a confirmation; a popup
        // would still be standing here.
        QVERIFY(!PopupUtil::currentPopup());
    }

    void aPushOpensItsCardButNoCardThatTheUserOpens()
    {
        Garden garden;
        const demo::Card named = garden.service.card(demo::cards::picture);
        // Puts a push in the place where navigate() looks for it, with the room, wall and space of
        // a real card, so that only the card's id varies.
        const auto push = [&](int medId) {
            ApplicationModel::instance().invokeData =
                rows::as<InvokeDataVO>({{"courseId", QString::number(named.roomId)},
                                        {"courseKey", named.roomKey},
                                        {"medId", QString::number(medId)},
                                        {"coomKind", QString::number(named.wallKind)},
                                        {"groupId", named.spaceId}});
        };

        push(named.mediaId);
        // The push is still waiting when the user opens another card. That card has to open, and
        // the push must be neither followed nor used up.
        QVERIFY(garden.open(demo::cards::text));
        QCOMPARE(garden.wall.selectedWallMessage()->longDescription(), demo::cards::text);
        QVERIFY(ApplicationModel::instance().invokeData);
        garden.details.goBack();
        QVERIFY(garden.client.reaches("CardsView"));

        // With the selection cleared, the card selected afterwards can only have come from the
        // push.
        garden.wall.setSelectedWallMessage(nullptr);
        NotificationController::navigate();
        QVERIFY(garden.client.reaches("CardDetailsView"));
        // The push is used up once followed, so it cannot open the card a second time.
        QVERIFY(!ApplicationModel::instance().invokeData);
        const auto card = garden.wall.selectedWallMessage();
        QVERIFY(card && card->longDescription() == demo::cards::picture);
        QVERIFY(!card->commentsCollection().isEmpty());
        QCOMPARE(RoomsModel::selectedRoom(), garden.room);
        QCOMPARE(garden.details.loadCommentsInfo->getRoom, 0);

        garden.details.goBack();
        QVERIFY(garden.client.reaches("CardsView"));
        // The service answers with no card at all for an id that is not on the wall. The user is
        // told by a toast and stays on the wall.
        garden.service.answer("Multi_First_getComments", R"({"Chat": []})");
        push(named.mediaId + 1000);
        NotificationController::navigate();
        QVERIFY(garden.client.showsToast(localeText("Command.fail.NoSelectedCard")));
        QCOMPARE(garden.client.view(), "CardsView");
    }

    // Leaving the details clears what they held only after a delay. Coming back within it keeps
    // the selected comment; staying away lets it go.
    void reopeningKeepsWhatTheScreenHeld()
    {
        Garden garden;
        const auto card = garden.open(demo::cards::picture);
        const auto comment = card->commentsCollection().at(0);
        garden.details.setSelectedWallComment(comment);
        garden.details.goBack();
        QVERIFY(garden.client.reaches("CardsView"));
        garden.wall.goToCardDetails(card.get());
        QVERIFY(garden.client.reaches("CardDetailsView"));
        // The fake clock is moved past the delay. Had reopening not stopped the clearing, the
        // selection would be gone here.
        fake<FakeClock>().advance(1s);
        QCOMPARE(garden.details.selectedWallComment(), comment);

        garden.details.goBack();
        QVERIFY(garden.client.reaches("CardsView"));
        fake<FakeClock>().advance(1s);
        QVERIFY(!garden.details.selectedWallComment());
    }
};

KAMRO_TEST(CardDetailsTest)
#include "CardDetailsTest.moc"
