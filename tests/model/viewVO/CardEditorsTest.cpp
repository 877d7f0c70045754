/*
 * Drives the quick-post bar and the card editors of a room's wall through their view objects, and
 * checks both what reaches the service and what the wall then shows. Nearly all tests build a
 * Wall, which starts a client in a room against a DemoService, then act on a state object, wait
 * for a view or a condition, and compare the recorded requests. The state objects come from the
 * WallModel singleton, so the fixture, the helpers and the test bodies look at the same editors
 * and drafts. Time, analytics and the picture picker are fakes; a test queues a picker result or
 * moves the clock itself. Saving is mostly asynchronous, so checks made right after a call
 * describe the moment before the answer, and those after a wait the moment behind it.
 */
#include "controller/AppViewNavigator.h"
#include "controller/utils/CollectionUtil.h"
#include "controller/utils/PopupUtil.h"
#include "controller/utils/StringUtils.h"
#include "model/consts/enums/MessageType.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LocaleModel.h"
#include "model/model/LoginModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/AlertCardStateVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/cards/FileCardStateVO.h"
#include "model/vo/viewVO/cards/ImageCardStateVO.h"
#include "model/vo/viewVO/cards/LinkCardStateVO.h"
#include "model/vo/viewVO/cards/PollCardStateVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"
#include "model/vo/viewVO/login/LoginViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "support/FakeAnalytics.h"
#include "support/FakeClock.h"
#include "support/FakeMediaPicker.h"
#include "support/app/AppFixture.h"
#include "support/app/Client.h"
#include "support/app/Pictures.h"

#include <QTemporaryDir>

namespace {

// Maya, on the wall of her garden's main space.
struct Wall
{
    // The members below are initialized before this body runs, so service, client and wall are
    // ready here. The selected room is read after startInRoom() succeeds, because every helper
    // looks through it.
    Wall()
    {
        QVERIFY(client.startInRoom());
        room = RoomsModel::selectedRoom();
    }

    std::shared_ptr<WallGroupVO> space(const QString &name) const
    {
        return CollectionUtil::getObjectById(room->groups(), name, &WallGroupVO::groupName);
    }

    // Looks in the main space unless another one is given. The whole stored text has to match, so
    // a multi-line card is found by its trimmed form with "\r\n" breaks. The tests use a null
    // result as proof that a card is absent.
    std::shared_ptr<WallMessageVO> card(const QString &text, const WallGroupVO *in = nullptr) const
    {
        const WallGroupVO &cards = in ? *in : *room->generalGroup();
        return CollectionUtil::getObjectById(cards.wallMessages(), text, &WallMessageVO::longDescription);
    }

    // Navigation is not finished when navigateToSpace() returns, hence the wait for the current
    // group. This does not swap the text in the bar: a test that needs the draft of the new space
    // calls followSpace() afterwards.
    void enter(const QString &spaceName)
    {
        wall.navigateToSpace(space(spaceName).get());
        QVERIFY(test::waitUntil([&] { return room->currentGroup()->groupName() == spaceName; }));
    }

    // Returns without waiting for the answer, so a test can look at the bar while the post is
    // still under way.
    void post(const QString &text)
    {
        wall.setCardMessage(text);
        wall.addTextCard();
    }

    // Gives one value for each recorded request, in order. Comparing the result with a one-element
    // list therefore also proves that the operation was sent exactly once.
    QStringList sent(const QString &operation, const QString &variable) const
    {
        QStringList values;
        for (const demo::Request &request : service.requests(operation))
            values << request[variable];
        return values;
    }

    // The service is declared before the client because the client is built on it, and members are
    // destroyed in reverse order, so it also outlives the client.
    demo::DemoService service;
    Client client{service};
    // Refers to the singleton's view object, which stays in use across a sign-out. The room below
    // does not: it has to be fetched again after a new sign-in.
    CardsListViewVO &wall = *WallModel::instance().cardsListViewVO();
    std::shared_ptr<RoomVO> room;
};

// The text of the open alert, which it closes.
QString takeAlert()
{
    // Without an open popup the result is an empty string, so a missing alert shows as a failed
    // comparison and not as a null dereference. The message is copied before ok() closes the
    // popup.
    const auto popup = PopupUtil::currentPopup();
    if (!popup)
        return {};
    const QString message = popup->message();
    popup->ok();
    return message;
}

WallModel &model()
{
    return WallModel::instance();
}

} // namespace

// Qt Test runs the private slots one by one. A slot ending in _data fills the table for the slot
// of the same name without the suffix, which then runs once per row and reads its columns with
// QFETCH.
class CardEditorsTest : public QObject
{
    Q_OBJECT

private slots:
    void quickPostEmptiesTheBarOnceAndJoinsItsOwnSpace()
    {
        Wall garden;
        const int mainCount = garden.room->generalGroup()->wallMessages().count();
        // The stalled answer keeps the post in flight, so the checks below show that the bar
        // empties at once and that the app is not blocked meanwhile.
        garden.service.stall("New_AddFeedback");
        // Covers the clean-up of the text: the outer blanks go, the lone "\n" becomes "\r\n", and
        // the "\r\n" already there is not doubled. The result is "Seeds are
        // in.\r\nBring\r\ngloves.".
        garden.post("  Seeds are in.\nBring\r\ngloves. \n");
        QCOMPARE(garden.wall.cardMessage(), "");
        QVERIFY(!ApplicationModel::instance().isAppBusy());

        garden.wall.setCardMessage("Typed meanwhile");
        // The user leaves before the answer arrives. The card must join the space it was written
        // in, not the one that is current when the answer comes.
        garden.enter(demo::spaces::tools);
        garden.service.release("New_AddFeedback");
        QVERIFY(test::waitUntil([&] { return garden.card("Seeds are in.\r\nBring\r\ngloves.") != nullptr; }));

        QCOMPARE(garden.sent("New_AddFeedback", "input"), {"Seeds are in.\r\nBring\r\ngloves."});
        // The main space goes out as group "0".
        QCOMPARE(garden.sent("New_AddFeedback", "GroupId"), {"0"});
        QCOMPARE(garden.room->generalGroup()->wallMessages().count(), mainCount + 1);
        QVERIFY(!garden.card("Seeds are in.\r\nBring\r\ngloves.", garden.room->currentGroup().get()));
        // The bar was emptied when the post left. Emptying it again on the answer would lose what
        // was typed in between.
        QCOMPARE(garden.wall.cardMessage(), "Typed meanwhile");
        QCOMPARE(fake<FakeMixpanel>().events.count("Add card"), 1);
    }

    void blankQuickPostSendsNothing()
    {
        Wall garden;
        // A text of nothing but blanks is not a post. It also stays in the bar exactly as typed,
        // untrimmed.
        garden.post(" \n\t ");
        QCOMPARE(garden.wall.cardMessage(), " \n\t ");
        QVERIFY(garden.service.requests("New_AddFeedback").isEmpty());
    }

    void failedQuickPostComesBackAheadOfNewText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quoted");
        // 46 letters and the "b" make 47 characters, the longest text quoted whole in the toast.
        // With "c" it has 48, and the quote is the first 47 followed by "...".
        const QString fortySeven = QString(46, 'a') + "b";
        QTest::newRow("47 characters") << fortySeven << fortySeven;
        QTest::newRow("48 characters") << fortySeven + "c" << fortySeven + "...";
        // The quote uses the cleaned text: the line break is "\r\n" and the trailing blank is
        // gone.
        QTest::newRow("line breaks") << "Rain\ntomorrow "
                                     << "Rain\r\ntomorrow";
    }

    void failedQuickPostComesBackAheadOfNewText()
    {
        QFETCH(QString, text);
        QFETCH(QString, quoted);
        Wall garden;
        garden.service.fail("New_AddFeedback");
        garden.post(text);
        // The failure has not been handled yet at this point; the bar is empty because posting
        // cleared it. The text set next stands for what the user types before the failure shows.
        QCOMPARE(garden.wall.cardMessage(), "");
        garden.wall.setCardMessage("later");
        QVERIFY(garden.client.showsToast(localeText("Command.AddCommentFaultWithMessage", {quoted})));
        // The failed text is put in front of the newer one with a line break between them, so
        // neither is lost.
        QCOMPARE(garden.wall.cardMessage(), StringUtils::escapeCarriageReturn(text) + "\r\nlater");
        QVERIFY(garden.room->generalGroup()->wallMessages().count() > 0);
    }

    void failedQuickPostStaysOutOfAnotherSpace()
    {
        Wall garden;
        garden.service.stall("New_AddFeedback");
        garden.post("For the main space");
        // This belongs to the main space's draft, since the user has not moved yet. It has to be
        // found again there at the end of the test.
        garden.wall.setCardMessage("Typed meanwhile");
        // The wall shows each space with its own text, as the user moves between them.
        garden.enter(demo::spaces::tools);
        garden.wall.followSpace();
        QCOMPARE(garden.wall.cardMessage(), "");
        garden.wall.setCardMessage("About the tools");

        // No answer comes before the time-out.
        fake<FakeClock>().advance(20s);
        // The toast appears although the user is in another space by now, while the bar of that
        // space must keep its own text.
        QVERIFY(garden.client.showsToast(
            localeText("Command.AddCommentFaultWithMessage", {"For the main space"})));
        QCOMPARE(garden.wall.cardMessage(), "About the tools");

        // The group is set directly this time, so there is no navigation to wait for;
        // followSpace() then brings up the draft of that group.
        garden.room->setCurrentGroup(garden.room->generalGroup());
        garden.wall.followSpace();
        // The failed post went back to the draft of its own space, ahead of the text typed after
        // it: "For the main space", a line break, "Typed meanwhile".
        QCOMPARE(garden.wall.cardMessage(), "For the main space\r\nTyped meanwhile");
        garden.room->setCurrentGroup(garden.space(demo::spaces::tools));
        garden.wall.followSpace();
        QCOMPARE(garden.wall.cardMessage(), "About the tools");
    }

    // Builds up everything a session can leave behind: a failed post returned to the main space's
    // draft, a draft in a second space, half a comment on a card, and a save without an answer.
    // Then it signs in with another account, opens the same room and looks in each of those
    // places.
    void signingOutForgetsEveryDraftAndEndsTheSending()
    {
        Wall garden;
        CardDetailStateVO &details = *model().cardsDetailViewVO();
        garden.service.stall("New_AddFeedback");
        garden.post("For the main space");
        garden.enter(demo::spaces::tools);
        garden.wall.followSpace();
        garden.wall.setCardMessage("About the tools");
        fake<FakeClock>().advance(20s);
        QVERIFY(garden.client.showsToast(
            localeText("Command.AddCommentFaultWithMessage", {"For the main space"})));
        garden.wall.goToCardDetails(
            garden.card("The wheelbarrow has a new tyre.", garden.room->currentGroup().get()).get());
        QVERIFY(garden.client.reaches("CardDetailsView"));
        details.setCommentMessage("Half a comment");
        // An editor's save on its way, which the sign-out silences.
        garden.service.stall("New_AddFeedback");
        garden.wall.createTextMessage();
        QVERIFY(garden.client.reaches("EditCardView"));
        model().alertCardStateVO()->changingCardVO()->setDescription("Never answered");
        model().alertCardStateVO()->save();
        // The flag is set as soon as save() is called and stays set while the answer is held back,
        // which gives the sign-out something to end.
        QVERIFY(model().isCommentSending());

        AppViewNavigator::instance().activeState()->logOut();
        // Checked with no wait in between, so signing out has to drop the flag itself and may not
        // leave that to a later answer or time-out.
        QVERIFY(!model().isCommentSending());
        QVERIFY(garden.client.reaches("LoginView"));
        LoginViewVO &login = *LoginModel::instance().loginViewVO();
        login.setEmail(demo::people::omar);
        login.setPassword(demo::people::password);
        login.runLoginViaKamro();
        RoomListViewVO &rooms = *RoomsModel::instance().roomListViewVO();
        QVERIFY(garden.client.reaches("RoomsView") && test::waitUntil([&] { return rooms.roomsLoaded(); }));
        // The same room is chosen on purpose: its spaces and cards are the ones the old drafts
        // belonged to, so a draft that survived would show up here.
        rooms.selectRoom(
            CollectionUtil::getObjectById(rooms.roomsCollection(), demo::rooms::garden, &RoomVO::courseName)
                .get());
        QVERIFY(garden.client.reaches("CardsView"));
        // The helpers search through this pointer, so it has to be the room of the new session
        // before enter() and card() are used again.
        garden.room = RoomsModel::selectedRoom();
        QCOMPARE(garden.wall.cardMessage(), "");
        garden.enter(demo::spaces::tools);
        garden.wall.followSpace();
        QCOMPARE(garden.wall.cardMessage(), "");
        garden.wall.goToCardDetails(
            garden.card("The wheelbarrow has a new tyre.", garden.room->currentGroup().get()).get());
        QVERIFY(garden.client.reaches("CardDetailsView"));
        // The reference was taken before the sign-out and is still the view object in use, so its
        // text must have been cleared in place.
        QCOMPARE(details.commentMessage(), "");
    }

    void textEditorRefusesABlankAndChangesTheCardInPlace()
    {
        Wall garden;
        // Holding on to the card itself lets the end of the test show that the edit changed this
        // very object, with no second card added and none replaced.
        const auto card = garden.card(demo::cards::text);
        const int count = garden.room->generalGroup()->wallMessages().count();
        AlertCardStateVO &editor = *model().alertCardStateVO();
        garden.wall.changeCard(card.get());
        QVERIFY(garden.client.reaches("EditCardView"));
        QCOMPARE(editor.changingCardVO()->description(), demo::cards::text);

        // Line breaks and spaces alone count as no text. The refusal happens before anything is
        // marked as sending.
        editor.changingCardVO()->setDescription(" \r\n ");
        editor.save();
        QCOMPARE(takeAlert(), localeText("wrongCardDescriptionAlert"));
        QVERIFY(!model().isCommentSending());

        // The editor is still open with the same changing card after the refusal, so the user can
        // correct the text and save again. The blanks around it are trimmed before sending.
        editor.changingCardVO()->setDescription(" Moved to Friday.\n");
        editor.save();
        QVERIFY(garden.client.reaches("CardsView"));
        QCOMPARE(garden.sent("New_EditMessage", "NewMessage"), {"Moved to Friday."});
        QCOMPARE(card->longDescription(), "Moved to Friday.");
        QCOMPARE(garden.room->generalGroup()->wallMessages().count(), count);
        // The "Add card" event belongs to new cards; an edit must not be counted as one.
        QVERIFY(!fake<FakeMixpanel>().events.contains("Add card"));
        QVERIFY(!model().isCommentSending());
    }

    void editorOpenedFromTheCardDetailsReturnsThere()
    {
        Wall garden;
        const auto card = garden.card(demo::cards::picture);
        garden.wall.goToCardDetails(card.get());
        QVERIFY(garden.client.reaches("CardDetailsView"));
        // The editor is opened from the details this time, and saving has to lead back there and
        // not to the wall.
        garden.wall.changeCard(card.get());
        QVERIFY(garden.client.reaches("EditPictureView"));
        ImageCardStateVO &editor = *model().imageCardStateVO();
        // The card has a picture, but no new file was picked for it. With the file empty, saving a
        // new description must not start an upload, as the check on Uploader.ashx confirms.
        QCOMPARE(editor.uploadingFileVO()->file(), "");
        editor.changingCardVO()->setDescription("The new beds, from the gate");
        editor.save();
        QVERIFY(garden.client.reaches("CardDetailsView"));
        QCOMPARE(card->longDescription(), "The new beds, from the gate");
        QVERIFY(garden.service.requests("Uploader.ashx").isEmpty());

        // Polls and tasks are never edited.
        const auto poll = CollectionUtil::getObjectById(garden.room->generalGroup()->wallMessages(),
                                                        demo::cards::openPoll, &WallMessageVO::question);
        QVERIFY(poll && poll->isPoll());
        garden.wall.changeCard(poll.get());
        QCOMPARE(garden.client.view(), "CardDetailsView");
    }

    void linksAreCheckedByKind_data()
    {
        // An empty alert column means that the link is accepted.
        QTest::addColumn<bool>("isDocument");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("alert");
        const QString web = "LinkCardStateVO.linkWrongFormatAlert";
        const QString document = "LinkCardStateVO.googleLinkWrongFormatAlert";
        // The scheme is accepted in capitals and with blanks around the address.
        QTest::newRow("capitals") << false << " HTTPS://Example.org/Path/A "
                                  << "";
        QTest::newRow("scheme alone") << false << "http://" << web;
        QTest::newRow("no scheme") << false << "example.org" << web;
        QTest::newRow("document") << true << "https://docs.google.com/d/1xY"
                                  << "";
        // An address of this form is fine for a plain link. It is refused here because a document
        // link also has to point to the document host.
        QTest::newRow("document elsewhere") << true << "https://example.org/d/1xY" << document;
    }

    void linksAreCheckedByKind()
    {
        QFETCH(bool, isDocument);
        QFETCH(QString, link);
        QFETCH(QString, alert);
        Wall garden;
        LinkCardStateVO &editor = *model().linkCardStateVO();
        garden.wall.createLinkMessage(isDocument);
        QVERIFY(garden.client.reaches("EditLinkView"));
        editor.changingCardVO()->setLink(link);
        editor.save();
        if (!alert.isEmpty()) {
            QCOMPARE(takeAlert(), localeText(alert));
            // A refused link stays in the editor exactly as typed, blanks included, so that it can
            // be corrected.
            QCOMPARE(editor.changingCardVO()->link(), link);
            QVERIFY(garden.service.requests("New_AddLinkH").isEmpty());
            return;
        }
        QVERIFY(garden.client.reaches("CardsView"));
        QCOMPARE(garden.sent("New_AddLinkH", "Linkk"), {link.trimmed()});
        const auto &cards = garden.room->generalGroup()->wallMessages();
        // A new card is appended at the end of the list, and a link card keeps its address in
        // meadiaName.
        QCOMPARE(cards.at(cards.count() - 1)->meadiaName(), link.trimmed());
    }

    void pollsAreCheckedBeforeSending_data()
    {
        QTest::addColumn<bool>("isTask");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("alert");
        const QString format = "PollCardStateVO.pollWrongFormatAlert";
        // A poll needs a question that is not blank and at least two answers, whereas a task needs
        // the question alone. Both poll faults share one alert.
        QTest::newRow("one answer") << false << "Bees?" << QStringList{"Yes"} << format;
        QTest::newRow("no question") << false << " " << QStringList{"Yes", "No"} << format;
        // Two answers are filled, which would be enough, but the blank one between them breaks the
        // order and has an alert of its own.
        QTest::newRow("gap") << false << "Bees?" << QStringList{"Yes", " ", "No"}
                             << "PollCardStateVO.pollWrongAnswersOrderAlert";
        QTest::newRow("task without question")
            << true << "" << QStringList{} << "PollCardStateVO.regpollWrongFormatAlert";
        QTest::newRow("poll") << false << "Bees?" << QStringList{"Yes", "No"} << "";
        QTest::newRow("task") << true << "Sweep the shed" << QStringList{} << "";
    }

    void pollsAreCheckedBeforeSending()
    {
        QFETCH(bool, isTask);
        QFETCH(QString, question);
        QFETCH(QStringList, answers);
        QFETCH(QString, alert);
        Wall garden;
        PollCardStateVO &editor = *model().pollCardStateVO();
        // Selects a card beforehand, so that the last check can show that a successful save clears
        // the selection.
        garden.wall.setSelectedWallMessage(garden.card(demo::cards::text));
        garden.wall.createPollMessage(isTask);
        QVERIFY(garden.client.reaches("EditPollView"));
        PollVO &poll = *editor.changingCardVO()->pollVO();
        poll.setQuestion(question);
        for (int index = 0; index < answers.size(); ++index)
            poll.answerAt(index)->setAnswer(answers[index]);
        editor.save();

        const QString operation = isTask ? "New_AddPoolTask" : "New_AddPool";
        if (!alert.isEmpty()) {
            QCOMPARE(takeAlert(), localeText(alert));
            QVERIFY(garden.service.requests(operation).isEmpty());
            return;
        }
        // Cleared right after save() and before the next wait, so that a GetCards sent while the
        // room was opening cannot satisfy the wait below. What is found there is the reload that
        // follows the save.
        garden.service.clearRequests();
        QVERIFY(garden.client.reaches("CardsView"));
        QCOMPARE(garden.sent(operation, "Question"), {question});
        QVERIFY(test::waitUntil([&] { return !garden.service.requests("GetCards").isEmpty(); }));
        QVERIFY(!garden.wall.selectedWallMessage());
    }

    void pollWithAPictureGoesToTheUploadQueue()
    {
        Wall garden;
        PollCardStateVO &editor = *model().pollCardStateVO();
        garden.wall.createPollMessage(false);
        QVERIFY(garden.client.reaches("EditPollView"));
        // The result is queued before selectImage() opens the picker. The bitmap arrives later, so
        // the test waits for it before filling in and saving the poll.
        fake<FakeMediaPicker>().queueFile(pictures::file());
        editor.selectImage();
        QVERIFY(test::waitUntil([&] { return !editor.uploadingFileVO()->bitmapData().isNull(); }));

        PollVO &poll = *editor.changingCardVO()->pollVO();
        poll.setQuestion("Which bed?");
        poll.answer1()->setAnswer("North");
        poll.answer2()->setAnswer("South");
        editor.save();
        // The view is compared without a wait: with a picture to upload, the editor closes at once
        // and the sending goes on behind it. A poll without a picture waits for New_AddPool
        // instead.
        QCOMPARE(garden.client.view(), "CardsView");
        QVERIFY(test::waitUntil([&] { return !garden.service.requests("Poller.ashx").isEmpty(); }));
        QCOMPARE(garden.sent("Poller.ashx", "Question"), {"Which bed?"});
        QCOMPARE(garden.sent("Poller.ashx", "Answ2"), {"South"});
        QVERIFY(garden.service.requests("New_AddPool").isEmpty());
    }

    void eachPictureCardHasItsOwnUploadRecord()
    {
        Wall garden;
        ImageCardStateVO &pictures = *model().imageCardStateVO();
        fake<FakeMediaPicker>().queueFile(pictures::file());
        garden.wall.createImageMessage(true);
        QVERIFY(garden.client.reaches("EditPictureView"));
        // Keeps the record alive and comparable after the editor has moved on to other cards.
        const auto first = pictures.uploadingFileVO();
        QVERIFY(!first->file().isEmpty());

        // Every call is held back, so the first upload is still running when the next editor
        // opens.
        garden.service.stall("Uploader.ashx", demo::Calls::All);
        pictures.changingCardVO()->setDescription("The first");
        pictures.save();
        QCOMPARE(garden.client.view(), "CardsView");
        // The new editor must neither empty nor share the record of the running upload, which
        // still needs its file.
        garden.wall.createPollMessage(false);
        QVERIFY(!first->file().isEmpty());
        QVERIFY(model().pollCardStateVO()->uploadingFileVO() != first);
    }

    void reopenedEditorKeepsItsNewCard()
    {
        Wall garden;
        AlertCardStateVO &notes = *model().alertCardStateVO();
        garden.wall.createTextMessage();
        QVERIFY(garden.client.reaches("EditCardView"));
        QVERIFY(notes.changingCardVO()->doNotification());
        notes.goBack();
        QVERIFY(garden.client.reaches("CardsView"));
        // The first goBack() leaves a clearing due after one second. Half of it passes, a second
        // card is opened, and the next full second goes past the moment the old clearing was due.
        // The second card must survive that.
        fake<FakeClock>().advance(500ms);
        garden.wall.createTextMessage();
        const auto second = notes.changingCardVO();
        fake<FakeClock>().advance(1s);
        QCOMPARE(notes.changingCardVO(), second);
        notes.goBack();
        QVERIFY(garden.client.reaches("CardsView"));

        // A picture editor opens only once its picture is picked, which may take longer than the clearing.
        ImageCardStateVO &pictures = *model().imageCardStateVO();
        fake<FakeMediaPicker>().queueFile(pictures::file());
        garden.wall.createImageMessage(true);
        QVERIFY(garden.client.reaches("EditPictureView"));
        pictures.goBack();
        QVERIFY(garden.client.reaches("CardsView"));
        garden.wall.createImageMessage(false);
        // The picker is still open, as no result is queued yet. Two seconds go past the clearing
        // left by the goBack() above, yet the card waiting for its picture has to remain.
        fake<FakeClock>().advance(2s);
        QVERIFY(pictures.changingCardVO());

        // Cancelling leaves the file empty and the user on the wall, since this editor opens once
        // a picture is picked.
        fake<FakeMediaPicker>().queueCancel();
        QVERIFY(test::waitUntil([&] { return pictures.uploadingFileVO()->file().isEmpty(); }));
        QCOMPARE(garden.client.view(), "CardsView");
    }

    void anEditorHoldsUnsavedWorkOnceItsSaveWouldSendSomething_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("field"); // that the user fills in
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("isUnsaved");
        const QString text = MessageType::TEXT;
        const QString poll = MessageType::POLL;
        QTest::newRow("new, untouched") << text << true << ""
                                        << "" << false;
        // A zero-width space counts as blank too, so this text would not be sent.
        QTest::newRow("new, blanks") << text << true << "description"
                                     << " \n\u200B" << false;
        QTest::newRow("new, a text") << text << true << "description"
                                     << "Gloves" << true;
        QTest::newRow("new, an address") << QString(MessageType::LINK) << true << "link"
                                         << "https://example.org" << true;
        QTest::newRow("new, a question") << poll << true << "question"
                                         << "Bees?" << true;
        // A single later answer counts as work to lose, even though a poll in that state could not
        // be saved yet.
        QTest::newRow("new, a later answer") << poll << true << "answer3"
                                             << "Yes" << true;
        QTest::newRow("new, a picked picture") << QString(MessageType::IMAGE) << true << "file"
                                               << "/tmp/beds.jpg" << true;
        QTest::newRow("changed, untouched") << text << false << ""
                                            << "" << false;
        // Cleaned up, this text is "Gate\r\nclosed", the same as the card already has, so saving
        // it would change nothing.
        QTest::newRow("changed, the same as sent") << text << false << "description"
                                                   << "Gate\nclosed " << false;
        QTest::newRow("changed, a new text") << text << false << "description"
                                             << "Gate open" << true;
        QTest::newRow("changed, a new address") << QString(MessageType::LINK) << false << "link"
                                                << "https://example.org/b" << true;
    }

    // What a launch link asks about before it leaves the editor.
    void anEditorHoldsUnsavedWorkOnceItsSaveWouldSendSomething()
    {
        QFETCH(QString, type);
        QFETCH(bool, isNew);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, isUnsaved);
        // No room or service is needed here: the card is built by hand and handed to the editor
        // directly.
        const AppFixture app;
        const auto card = MessageChangeVO::createFromType(type, std::make_shared<UploadingFileVO>());
        // A card that already exists gets its content before startEditing(), so that this content
        // is what later changes are measured against. Set afterwards, it would itself count as
        // unsaved work.
        if (!isNew) {
            card->setIsNewMessage(false);
            card->setDescription("Gate\r\nclosed");
            card->setLink("https://example.org/a");
        }
        // One editor serves for all card types through the base class, because the answer depends
        // on the card being edited.
        BaseCardStateVO &editor = *model().alertCardStateVO();
        editor.startEditing(card);
        QVERIFY(!editor.hasUnsavedWork());

        if (field == "description")
            card->setDescription(value);
        else if (field == "link")
            card->setLink(value);
        else if (field == "question")
            card->pollVO()->setQuestion(value);
        else if (field == "answer3")
            card->pollVO()->answer3()->setAnswer(value);
        else if (field == "file")
            card->uploadingFileVO()->setFile(value);
        QCOMPARE(editor.hasUnsavedWork(), isUnsaved);
    }

    void editorDropsItsCardASecondAfterItIsLeft()
    {
        Wall garden;
        LinkCardStateVO &links = *model().linkCardStateVO();
        garden.wall.createLinkMessage(false);
        QVERIFY(garden.client.reaches("EditLinkView"));
        links.goBack();
        QVERIFY(garden.client.reaches("CardsView"));
        // The fake clock allows the limit to be checked to the millisecond: the card is still
        // there at 999 ms and gone at 1000 ms.
        fake<FakeClock>().advance(999ms);
        QVERIFY(links.changingCardVO());
        fake<FakeClock>().advance(1ms);
        QVERIFY(!links.changingCardVO());
    }
};

// The moc file is included after the class because a Q_OBJECT class defined in a .cpp needs its
// meta-object code in the same source file; Qt Test finds the slots through it.
KAMRO_TEST(CardEditorsTest)
#include "CardEditorsTest.moc"
