/*
 * Runs the upload commands without their screens and checks what reaches the service, in what
 * order, and how an upload ends. CardEditor and CommentEditor stand in for a screen: they hold a
 * record with a real temporary photo and note the calls they get back. A command returns an event
 * at once, and its state tells how the upload went, while the shared UploadQueue sends one file
 * after another. Most tests therefore stall or spoil a handler, post several editors and compare
 * the requests, the noted calls, the toasts and the temporary folders.
 */
#include "controller/command/upload/UploadCommands.h"
#include "controller/helper/upload/UploadQueue.h"
#include "controller/utils/CollectionUtil.h"
#include "controller/utils/file/TemporaryMedia.h"
#include "model/model/ApplicationModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/card/MessageChangeVO.h"
#include "model/vo/comment/ChangeCommentVO.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "support/app/Client.h"
#include "support/app/Pictures.h"
#include "support/app/Rows.h"

using kit::EventState;

namespace {

constexpr char CARDS[] = "Uploader.ashx";
constexpr char COMMENTS[] = "UploaderComm.ashx";

// A screen state with a freshly taken photo.
template<class Interface>
struct Editor : kit::ValueObject, Interface
{
    // Writes a real file, so that the upload has bytes to read. The record also lists the folder,
    // which lets the tests see whether the upload cleans up after itself.
    Editor()
    {
        const auto media = TemporaryMedia::create(
            "IMG", ".jpg", [](QIODevice &file) { return file.write(pictures::jpeg()) > 0; });
        record->setFile(media->file);
        record->setTempDirectoriesList({media->directory});
        record->setRotation(90);
    }

    std::shared_ptr<UploadingFileVO> uploadingFileVO() const override { return record; }
    void uploadStart() override { calls << "start"; }
    void uploadCancel() override { calls << "cancel"; }
    void uploadError() override { calls << "error"; }
    // Needs at least one folder in the list, so it does not suit an editor whose list has been
    // emptied.
    bool hasFolder() const { return QFile::exists(record->tempDirectoriesList().first()); }

    template<class Command>
    kit::EventPtr run()
    {
        const auto event = kit::commandEvent<Command>(this);
        kit::Commands::run(event);
        return event;
    }

    const std::shared_ptr<UploadingFileVO> record = std::make_shared<UploadingFileVO>();
    QStringList calls;
};

// Besides a card, the tests run poll and avatar uploads with this editor, through run() with
// another command.
struct CardEditor : Editor<ICardMediaUploadObject>
{
    explicit CardEditor(const QString &text = {}) { card->setDescription(text); }
    std::shared_ptr<MessageChangeVO> changingVO() const override { return card; }
    kit::EventPtr post() { return run<UploadCardMediaCommand>(); }

    const std::shared_ptr<MessageChangeVO> card = std::make_shared<MessageChangeVO>();
};

struct CommentEditor : Editor<ICommentMediaUploadObject>
{
    std::shared_ptr<ChangeCommentVO> changeCommentVO() const override { return comment; }

    const std::shared_ptr<ChangeCommentVO> comment = std::make_shared<ChangeCommentVO>();
};

// Waits for any end first and compares afterwards, so an upload that ends in the wrong way fails
// at once and does not use up the whole wait.
bool endsWith(const kit::EventPtr &event, EventState state)
{
    return test::waitUntil([&] { return event->state != EventState::RUNNING; }) && event->state == state;
}

// Gives one value per request, in the service's order. A field that was not sent reads as none,
// which keeps it apart from one sent empty: Rotation gives 90 and none for a comment and a
// drawing.
QStringList sent(const demo::DemoService &service, const QString &handler, const QString &variable)
{
    QStringList values;
    for (const demo::Request &request : service.requests(handler))
        values << request.variables.value(variable, "none");
    return values;
}

} // namespace

class UploadTest : public QObject
{
    Q_OBJECT

private slots:
    void postsACard()
    {
        demo::DemoService service;
        Client client(service);
        QVERIFY(client.startInRoom());
        // Hebrew letters, quotes and a line break have to survive the form encoding; the card is
        // looked up by this very text further down.
        const auto editor = std::make_shared<CardEditor>("ערוגה \"new\"\r\nbed");

        const auto event = editor->post();
        // No wait comes before these two checks: with an empty queue the upload starts within
        // post() itself.
        QCOMPARE(editor->calls, QStringList{"start"});
        QCOMPARE(editor->record->status(), "UPLOADING");
        QVERIFY(endsWith(event, EventState::COMPLETE));

        const demo::Request request = service.requests(CARDS).first();
        QCOMPARE(request.fileBytes, pictures::jpeg());
        QCOMPARE(request["action"] + request["isMobile"] + request["DoNotif"], "uploadtruefalse");
        // The record has a rotation of 90, yet it is not sent here, while the comment picture in
        // eachKindSendsItsOwnFields does send it.
        QVERIFY(!request.variables.contains("Rotation"));
        const demo::Card card = service.card(editor->card->description());
        QCOMPARE(card.roomId, service.room(demo::rooms::garden).id);
        QCOMPARE(card.authorId, service.account(demo::people::maya).id);
        QCOMPARE(client.toasts, QStringList{localeText("Command.mediaFileComplete")});
        QCOMPARE(editor->record->progress(), 100);
        QCOMPARE(editor->record->status(), "FINISHED");
        QVERIFY(!editor->hasFolder());
    }

    void eachKindSendsItsOwnFields()
    {
        demo::DemoService service;
        Client client(service);
        fake<FakeRuntime>().play("ios");
        QVERIFY(client.startInRoom());
        const int cardId = service.card(demo::cards::text).feedbackId;
        // The comment uploads take their card from the wall's selection, which is where the FeedId
        // checked below comes from.
        WallModel::instance().cardsListViewVO()->setSelectedWallMessage(
            rows::as<WallMessageVO>(rows::card({.id = cardId})));
        const auto comment = std::make_shared<CommentEditor>();
        const auto drawing = std::make_shared<CommentEditor>();
        comment->comment->setDescription("Look");
        drawing->comment->setDescription("Not sent");
        const auto poll = std::make_shared<CardEditor>();
        poll->card->pollVO()->setQuestion("Which?");
        poll->card->pollVO()->answer1()->setAnswer("This");
        poll->card->pollVO()->answer2()->setAnswer("That");
        poll->card->pollVO()->answer2()->setSelected(true);

        comment->run<UploadCommentMediaCommand>();
        drawing->run<UploadDrawnCommentMediaCommand>();
        // Waiting for the last one is enough: the queue sends in order, so the comment and the
        // drawing have ended before the poll completes.
        QVERIFY(endsWith(poll->run<UploadPollMediaCommand>(), EventState::COMPLETE));

        QCOMPARE(sent(service, COMMENTS, "FeedId"), QStringList(2, QString::number(cardId)));
        QCOMPARE(sent(service, COMMENTS, "DoNotif"), QStringList(2, "0"));
        QCOMPARE(sent(service, COMMENTS, "Descc"), QStringList({"Look", ""}));
        QCOMPARE(sent(service, COMMENTS, "Rotation"), QStringList({"90", "none"}));
        for (const auto &[name, value] : {std::pair("PoolId", "0"),
                                          {"Question", "Which?"},
                                          {"Answ2", "That"},
                                          {"Answ5", ""},
                                          {"IsTrue2", "true"},
                                          {"IsTrue5", "false"}})
            QCOMPARE(sent(service, "Poller.ashx", name), QStringList{value});
        QCOMPARE(client.toasts,
                 QStringList({localeText("Command.mediaFileComplete"), localeText("Command.DrawingComplete"),
                              localeText("Command.PollImageComplete")}));
    }

    void aDrawingOnTheWallGoesToTheCommentsOfItsCard()
    {
        demo::DemoService service;
        Client client(service);
        QVERIFY(client.startInRoom());
        CardsListViewVO &wall = *WallModel::instance().cardsListViewVO();
        const auto drawn = [] {
            return TemporaryMedia::create("SAVED_BD_", ".jpg",
                                          [](QIODevice &file) { return file.write(pictures::jpeg()) > 0; });
        };

        // No card has been selected yet, so the drawing has nowhere to go, and its folder is
        // removed before the call returns.
        const auto unsent = drawn();
        wall.uploadDrawnImage(unsent->file, unsent->directory);
        QVERIFY(!QFile::exists(unsent->directory));

        const demo::Card picture = service.card(demo::cards::picture);
        const auto card =
            CollectionUtil::getObjectById(RoomsModel::selectedRoom()->generalGroup()->wallMessages(),
                                          QString::number(picture.mediaId), &WallMessageVO::mediaId);
        wall.setSelectedWallMessage(card);
        const auto media = drawn();
        wall.uploadDrawnImage(media->file, media->directory);
        QVERIFY(client.reaches("CardDetailsView"));
        QVERIFY(client.showsToast(localeText("Command.DrawingComplete")));
        QCOMPARE(sent(service, COMMENTS, "MediaId"), QStringList{QString::number(picture.mediaId)});
        QCOMPARE(service.requests(COMMENTS).first().fileBytes, pictures::jpeg());
        QVERIFY(!QFile::exists(media->directory));
    }

    void theReplyTimesTheReload_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("delay");

        QTest::newRow("now") << QByteArray("REFRESH NOW") << 0;
        QTest::newRow("soon") << QByteArray("Refresh:42") << 3000;
        // The word counts at the very start of the reply and in any case: a leading space is
        // enough to miss it and get the longest delay.
        QTest::newRow("anything else") << QByteArray(" refresh") << 5000;
    }

    void theReplyTimesTheReload()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, delay);
        demo::DemoService service;
        Client client(service);
        QVERIFY(client.startInRoom());
        service.answer(CARDS, reply);
        // Entering the room has loaded cards already; those requests would otherwise pass for the
        // reload that this test waits for.
        service.clearRequests();

        QVERIFY(endsWith(std::make_shared<CardEditor>()->post(), EventState::COMPLETE));
        if (delay > 0) {
            // Stops one millisecond short, at 2999 of 3000 for the soon row, so that the single
            // step below is what sets the reload off.
            fake<FakeClock>().advance(std::chrono::milliseconds(delay - 1));
            // A request that follows shows that no reload went ahead of it.
            QVERIFY(
                endsWith(std::make_shared<CardEditor>()->run<UploadAvatarCommand>(), EventState::COMPLETE));
            QVERIFY(service.requests("GetCards").isEmpty());
            fake<FakeClock>().advance(1ms);
        }
        QVERIFY(test::waitUntil([&] { return !service.requests("GetCards").isEmpty(); }));
    }

    void filesGoOneAtATimeAsTheyWereQueued()
    {
        demo::DemoService service;
        Client client(service);
        QVERIFY(client.startInRoom());
        service.stall(CARDS);
        const auto editor = std::make_shared<CardEditor>("first");
        const auto cancelled = std::make_shared<CardEditor>("cancelled");
        editor->record->setTempDirectoriesList({});

        editor->post();
        const auto cancelledEvent = cancelled->post();
        // The same editor is changed and posted again while its first file is held, and then reset
        // while the second still waits. Both texts arrive as they were at the moment of posting,
        // so a queued upload must not depend on later changes to its editor.
        editor->card->setDescription("second");
        editor->record->setFile(pictures::file("a\"b\r\n.jpg"));
        const auto last = editor->post();
        editor->record->reset();
        UploadQueue::instance().cancelUploading(*cancelled);

        QCOMPARE(cancelledEvent->state, EventState::FAULT);
        // Cancelled while waiting, the upload had not been started, so there is a cancel with no
        // start before it.
        QCOMPARE(cancelled->calls, QStringList{"cancel"});
        QVERIFY(!cancelled->hasFolder());
        QVERIFY(test::waitUntil([&] { return !service.requests(CARDS).isEmpty(); }));
        // Posted twice but started once so far, because the second file waits until the held one
        // is released.
        QCOMPARE(editor->calls, QStringList{"start"});

        service.release(CARDS);
        QVERIFY(endsWith(last, EventState::COMPLETE));
        QCOMPARE(sent(service, CARDS, "Descc"), QStringList({"first", "second"}));
        // A raw quote or line break would end the file name inside its form header, so they travel
        // as %22, %0D and %0A.
        QCOMPARE(service.requests(CARDS).last().fileName, "a%22b%0D%0A.jpg");
        QVERIFY(!UploadQueue::instance().currentUploadFile());
    }

    void anErrorEndsOnlyItsOwnUpload_data()
    {
        QTest::addColumn<QString>("error");
        for (const char *error : {"status", "dropped", "silence", "file gone"})
            QTest::newRow(error) << error;
    }

    void anErrorEndsOnlyItsOwnUpload()
    {
        QFETCH(QString, error);
        demo::DemoService service;
        Client client(service);
        QVERIFY(client.startInRoom());
        const auto failing = std::make_shared<CardEditor>("failing");
        if (error == "status")
            service.fail(CARDS, 500);
        else if (error == "dropped")
            service.drop(CARDS);
        else if (error == "silence")
            service.stall(CARDS);

        // The avatar goes first and keeps the queue busy, so the failing upload is still waiting
        // when its file is removed in the last of the four cases.
        std::make_shared<CardEditor>()->run<UploadAvatarCommand>();
        const auto event = failing->post();
        const auto next = std::make_shared<CardEditor>("next")->post();
        if (error == "file gone")
            QFile::remove(failing->record->file());
        if (error == "silence") {
            QVERIFY(test::waitUntil(
                [&] { return failing->record->progress() == 100 && !service.requests(CARDS).isEmpty(); }));
            // The file is fully sent and the request has arrived, so these 20 seconds are spent
            // waiting for a reply and run into the time limit.
            fake<FakeClock>().advance(20s);
        }

        // This upload uses the same handler and completes without a release, so a fault scripted
        // on the service strikes one request, and the failed upload does not block the queue.
        QVERIFY(endsWith(next, EventState::COMPLETE));
        QCOMPARE(event->state, EventState::FAULT);
        QCOMPARE(failing->calls, QStringList({"start", "error"}));
        QVERIFY(!failing->hasFolder());
        QVERIFY(client.toasts.contains(localeText("Command.fileUploading.faultNew")));
        // One request at most: a second would mean that the failed file was sent again, and a file
        // that is gone may not be sent at all.
        QVERIFY(sent(service, CARDS, "Descc").count("failing") <= 1);
    }

    void refusesNoFileAndOneThatIsTooBig()
    {
        demo::DemoService service;
        Client client(service);
        const auto editor = std::make_shared<CardEditor>();

        // The limit itself is still allowed: 110,000,001 bytes are refused within post(),
        // 110,000,000 start to upload. Resizing gives the file its length without anyone writing
        // the content.
        QVERIFY(QFile::resize(editor->record->file(), 110'000'001));
        QCOMPARE(editor->post()->state, EventState::FAULT);
        QVERIFY(QFile::resize(editor->record->file(), 110'000'000));
        QCOMPARE(editor->post()->state, EventState::RUNNING);
        editor->record->reset();
        QCOMPARE(editor->post()->state, EventState::FAULT);

        QCOMPARE(client.toasts, QStringList({localeText("Command.fail.bigFile"),
                                             localeText("Command.fail.NoSelectedFile")}));
    }

    void aLogOutDropsTheUsersUploads()
    {
        demo::DemoService service;
        Client client(service);
        QVERIFY(client.startInRoom());

        for (int user = 1; user <= 2; ++user) {
            // The stall is set anew for the second user, as it holds a single request. In each
            // round one upload is in the middle of its request and one still waits, so the service
            // sees 1 request and then 2.
            service.stall(CARDS);
            const auto sending = std::make_shared<CardEditor>("sending");
            const auto waiting = std::make_shared<CardEditor>("waiting");
            sending->post();
            waiting->post();
            QVERIFY(test::waitUntil([&] { return service.requests(CARDS).size() == user; }));

            ApplicationModel::instance().endSession();
            QVERIFY(!sending->hasFolder() && !waiting->hasFolder());
        }

        // The queue must be free again after both sessions ended. The waiting uploads do not
        // appear among the texts sent, and the one toast belongs to this last upload.
        QVERIFY(endsWith(std::make_shared<CardEditor>("next")->post(), EventState::COMPLETE));
        QCOMPARE(sent(service, CARDS, "Descc"), QStringList({"sending", "sending", "next"}));
        QCOMPARE(client.toasts, QStringList{localeText("Command.mediaFileComplete")});
    }
};

KAMRO_TEST(UploadTest)
#include "UploadTest.moc"
