/*
 * Sends files to the upload handlers while the service misbehaves or answers late, and checks that
 * the client recovers. A row of the tables holds a Setup that brings the client to a screen and a
 * Send that picks a file, posts it and answers its UploadingFileVO, through which the test follows
 * the upload. The first test runs the faults one after another on a single client and wants the
 * queue empty, the picked file kept and the user told. The second holds the request, moves the
 * user elsewhere and wants the screen untouched when the answer comes.
 */
#include "controller/AppViewNavigator.h"
#include "controller/helper/upload/UploadQueue.h"
#include "controller/utils/CollectionUtil.h"
#include "controller/utils/file/TemporaryMedia.h"
#include "model/model/LocaleModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/UploadingFileVO.h"
#include "model/vo/card/MessageChangeVO.h"
#include "model/vo/comment/ChangeCommentVO.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/BaseCardStateVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/cards/ImageCardStateVO.h"
#include "model/vo/viewVO/cards/PollCardStateVO.h"
#include "model/vo/viewVO/cards/VideoCardStateVO.h"
#include "model/vo/viewVO/comments/BaseCommentStateVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"
#include "model/vo/viewVO/comments/ImageCommentStateVO.h"
#include "model/vo/viewVO/comments/VideoCommentStateVO.h"
#include "model/vo/viewVO/rooms/ProfileViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "support/FakeMediaPicker.h"
#include "support/app/Client.h"
#include "support/app/Pictures.h"
#include "support/app/ServiceFaults.h"

using namespace faults;

namespace {

// Without an active state this gives an empty string, which matches no screen, so callers can poll
// it at any moment.
QString view()
{
    const BaseViewStateVO *state = AppViewNavigator::instance().activeState();
    return state ? state->view() : QString();
}

// Whether that screen shows, with nothing under way.
bool opens(const QString &screen)
{
    // Both conditions have to hold at the same time, so a screen that is up while a request still
    // runs does not count yet.
    return test::eventually([&] { return view() == screen && !isBusy(); });
}

using Record = std::shared_ptr<UploadingFileVO>;
// Picks a file, or draws one, and sends it as a person would; answers the record that went, or null when
// the editor did not get that far.
using Send = std::function<Record()>;

// The user's own file, for the fake gallery to hand over.
QString picked(const QString &name)
{
    // A video is 4096 filler bytes and other names get a JPEG. The file must be queued before the
    // pick, because the fake picker hands over what is waiting.
    const QString file =
        pictures::file(name, name.endsWith(".mp4") ? QByteArray(4096, 'v') : pictures::jpeg());
    fake<FakeMediaPicker>().queueFile(file);
    return file;
}

// An editor of a card or a comment, opened by picking. `editor` names it by its getter, since each kind has a
// model of its own, and `buffer` names what it edits.
template<class Getter, class Buffer>
Send posting(Getter editor, Buffer buffer, const QString &name, std::function<void()> pick,
             const char *screen)
{
    // Everything is captured by value, since the function is stored in a test row and runs long
    // after this call has returned. A screen that does not open gives a null record, which the
    // caller reports.
    return [=] {
        picked(name);
        pick();
        if (!opens(screen))
            return Record();
        auto &state = *(WallModel::instance().*editor)();
        const auto edited = (state.*buffer)();
        edited->setDescription(TYPED);
        // Taken before save(), because the editor closes as it sends and the test still has to
        // follow this upload.
        const Record record = edited->uploadingFileVO();
        state.save();
        return record;
    };
}

template<class Getter>
Send postingCard(Getter editor, const QString &name, std::function<void()> pick, const char *screen)
{
    return posting(editor, &BaseCardStateVO::changingCardVO, name, pick, screen);
}

template<class Getter>
Send postingComment(Getter editor, const QString &name, std::function<void()> pick, const char *screen)
{
    return posting(editor, &BaseCommentStateVO::changingCommentVO, name, pick, screen);
}

// The profile, with a picture picked for it; it closes as it sends.
Send postingAvatar()
{
    // Opens the profile first and picks afterwards. The picture is decoded in its own time, so
    // saving waits until the record has a bitmap.
    return [] {
        RoomsModel::instance().roomListViewVO()->goToProfile();
        if (!opens("ProfileView"))
            return Record();
        ProfileViewVO &profile = *RoomsModel::instance().profileViewVO();
        picked("me.jpg");
        profile.getGalleryImage();
        const Record record = profile.uploadingFileVO();
        if (!test::waitUntil([&] { return !record->bitmapData().isNull(); }))
            return Record();
        profile.saveProfileSettings();
        return record;
    };
}

} // namespace

// Lets a Send be stored in a test table column. The macro specialises a Qt template and so has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Send)

// Each upload handler meeting each fault while a file goes to it.
class UploadFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test and its counterpart once after the last, so
    // the setting covers all the rows between.
    void initTestCase() { holdRefreshes(true); }
    void cleanupTestCase() { holdRefreshes(false); }

    void aFailedUploadEndsAndKeepsThePick_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Send>("send");
        // The screen once the file has gone: each editor closes as it sends.
        QTest::addColumn<QString>("after");
        // Whether the file is the user's own, which must outlast the upload.
        QTest::addColumn<bool>("isOwnFile");
        // Binds a card's text, so that the row can hold a Setup that needs nothing but the client.
        const auto at = [](const char *text) {
            return Setup([=](Client &client) { return atCard(client, text); });
        };

        QTest::newRow("card picture") << "Uploader.ashx" << Setup(inGarden)
                                      << postingCard(
                                             &WallModel::imageCardStateVO, "beds.jpg",
                                             [] { wall().createImageMessage(true); }, "EditPictureView")
                                      << "CardsView" << true;
        QTest::newRow("card video") << "Uploader.ashx" << Setup(inGarden)
                                    << postingCard(
                                           &WallModel::videoCardStateVO, "field.mp4",
                                           [] { wall().createVideoMessage(); }, "EditVideoView")
                                    << "CardsView" << true;
        // Written out because the order differs from posting(): the poll editor opens first and
        // the picture is picked inside it. The wait asks for the picked path as well as a bitmap,
        // so a picture already in the record cannot pass for the new one.
        QTest::newRow("poll picture") << "Poller.ashx" << Setup(inGarden) << Send([] {
            wall().createPollMessage(false);
            if (!opens("EditPollView"))
                return Record();
            PollCardStateVO &editor = *WallModel::instance().pollCardStateVO();
            const QString file = picked("fence.jpg");
            editor.selectImage(true);
            const Record record = editor.uploadingFileVO();
            if (!test::waitUntil([&] { return record->file() == file && !record->bitmapData().isNull(); }))
                return Record();
            PollVO &poll = *editor.changingCardVO()->pollVO();
            poll.setQuestion(TYPED);
            poll.answer1()->setAnswer("Roses");
            poll.answer2()->setAnswer("Lavender");
            editor.save();
            return record;
        }) << "CardsView" << true;
        QTest::newRow("comment picture")
            << "UploaderComm.ashx" << at(demo::cards::text)
            << postingComment(
                   &WallModel::imageCommentStateVO, "boots.jpg", [] { details().uploadNewImage(true); },
                   "EditPictureCommentView")
            << "CardDetailsView" << true;
        QTest::newRow("comment video") << "UploaderComm.ashx" << at(demo::cards::text)
                                       << postingComment(
                                              &WallModel::videoCommentStateVO, "mud.mp4",
                                              [] { details().uploadNewVideo(); }, "EditVideoCommentView")
                                       << "CardDetailsView" << true;
        QTest::newRow("drawing") << "UploaderComm.ashx" << at(demo::cards::picture) << Send([] {
            // A drawing has no editor to wait for. It lies in a temporary folder that is handed
            // over with the file, and for that reason the row does not ask for the file to last.
            const auto drawing = TemporaryMedia::create(
                "IMG", ".jpg", [](QIODevice &file) { return file.write(pictures::jpeg()) > 0; });
            details().uploadDrawnImage(drawing->file, drawing->directory);
            return details().uploadingFileVO();
        }) << "CardDetailsView" << false;
        QTest::newRow("avatar") << "Avattar.ashx" << Setup(atRooms) << postingAvatar() << "RoomsView" << true;
    }

    void aFailedUploadEndsAndKeepsThePick()
    {
        QFETCH(QString, handler);
        QFETCH(Setup, setup);
        QFETCH(Send, send);
        QFETCH(QString, after);
        QFETCH(bool, isOwnFile);
        demo::DemoService service;
        Client client(service);
        QVERIFY(setup(client));

        // The client stays the same from one fault to the next, so an upload that left the queue
        // blocked or the application busy would also fail the passes after it.
        for (const auto &[fault, kind] : ALL) {
            forget(client);
            // The list of requests grows from pass to pass, so this pass is measured from here.
            const qsizetype requests = service.requests(handler).size();
            script(service, handler, fault);

            const Record record = send();
            QVERIFY2(record, kind);
            // Copied now, to show at the end that the record still points to the file it had when
            // it was sent.
            const QString file = record->file();
            QVERIFY2(test::waitUntil([&] { return service.requests(handler).size() > requests; }), kind);
            // A silent service gives no end of its own. The body has to be fully sent, at progress
            // 100, before the wait for a reply is brought to its end.
            if (fault == Fault::Silence) {
                QVERIFY2(test::waitUntil([&] { return record->progress() == 100; }), kind);
                endIt(fault);
            }

            // The record, the queue and the busy flag are asked together, because they need not
            // settle at the same moment.
            QVERIFY2(test::eventually([&] {
                         return record->status() == "FINISHED" && !UploadQueue::instance().currentUploadFile()
                                && !isBusy();
                     }),
                     kind);
            // One request more and no second try: with 3 before the pass there must be 4 now.
            QCOMPARE(service.requests(handler).size(), requests + 1);
            QVERIFY2(view() == after, qPrintable(kind + QString(": ") + view()));
            if (isOwnFile)
                QVERIFY2(record->file() == file && QFile::exists(file), kind);
            // A body that is no reply at all may pass for one: the handlers' replies are free text.
            const QStringList messages = shown(client);
            // One message or none will do here, whereas the other faults must give exactly the
            // upload error.
            if (fault == Fault::Malformed)
                QVERIFY2(messages.size() <= 1, qPrintable(messages.join(" | ")));
            else
                QCOMPARE(messages, QStringList{localeText("Command.fileUploading.faultNew")});
        }
    }

    void aLateUploadChangesNothingWhereTheUserHasGone_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Send>("send");
        QTest::addColumn<Setup>("leave");
        // The toast that says the file went, which shows wherever the user is; none once the upload is
        // dropped.
        QTest::addColumn<QString>("toast");
        QTest::newRow("card picture, then another room")
            << "Uploader.ashx" << Setup(inGarden)
            << postingCard(
                   &WallModel::imageCardStateVO, "beds.jpg", [] { wall().createImageMessage(true); },
                   "EditPictureView")
            << toRoom(demo::rooms::chess) << "Command.mediaFileComplete";
        QTest::newRow("comment picture, then another card")
            << "UploaderComm.ashx" << Setup([](Client &client) { return atCard(client, demo::cards::text); })
            << postingComment(
                   &WallModel::imageCommentStateVO, "boots.jpg", [] { details().uploadNewImage(true); },
                   "EditPictureCommentView")
            << toCard(demo::cards::picture) << "Command.mediaFileComplete";
        QTest::newRow("avatar, then log out")
            << "Avattar.ashx" << Setup(atRooms) << postingAvatar() << Setup([](Client &client) {
                   // The log out happens while the picture is still on its way, so its upload is
                   // dropped and the row expects no toast.
                   AppViewNavigator::instance().activeState()->logOut();
                   return shows(client, "LoginView");
               })
            << "";
    }

    void aLateUploadChangesNothingWhereTheUserHasGone()
    {
        QFETCH(QString, handler);
        QFETCH(Setup, setup);
        QFETCH(Send, send);
        QFETCH(Setup, leave);
        QFETCH(QString, toast);
        demo::DemoService service;
        Client client(service);
        QVERIFY(setup(client));
        service.stall(handler);
        QVERIFY(send());
        // The request has to be at the service before the user leaves; otherwise the test would
        // cover an upload that was still waiting to be sent.
        QVERIFY(test::waitUntil([&] { return service.requests(handler).size() == 1; }));

        QVERIFY(leave(client));
        QVERIFY(test::eventually([] { return !isBusy(); }));
        // Taken once the new screen has settled, so that its own loading is not mistaken for a
        // change made by the late answer.
        const QString before = scene(client);
        QStringList messages = shown(client);
        service.release(handler);
        // The held request is answered at once, on loopback, and a reload that it asks for is due at once.
        QTest::qWait(300);
        // The clock does not move by itself, so a reload put off by some seconds would stay hidden
        // without this. Five seconds reach the longest delay that theReplyTimesTheReload in
        // UploadTest knows.
        fake<FakeClock>().advance(5s);

        QVERIFY(test::eventually([] { return !isBusy() && !UploadQueue::instance().currentUploadFile(); }));
        QCOMPARE(scene(client), before);
        // The toast is expected last, after those already shown. Where the row names none, the
        // list must be the same as before the answer.
        if (!toast.isEmpty())
            messages << localeText(toast);
        QCOMPARE(shown(client), messages);
    }
};

KAMRO_TEST(UploadFaultsTest)
#include "UploadFaultsTest.moc"
