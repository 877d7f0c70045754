/*
 * Runs the gallery, camera and video select commands against a fake picker and checks what they
 * leave in the editor's upload record. A test queues an outcome on the picker, Picking::pick runs
 * the command and waits for its event to leave RUNNING, and the test then reads the record, the
 * toasts or the temporary directory. The outcome can also be queued once the command has started,
 * through the callback that pick takes.
 */
#include "controller/command/UtilityCommands.h"
#include "controller/command/fileSelect/SelectCommands.h"
#include "controller/command/interfaces/UploadObjects.h"
#include "model/vo/UploadingFileVO.h"
#include "support/app/AppFixture.h"
#include "support/app/Pictures.h"

namespace {

struct Editor : kit::ValueObject, IContentSelectObject
{
    std::shared_ptr<UploadingFileVO> uploadingFileVO() const override { return record; }

    std::shared_ptr<UploadingFileVO> record = std::make_shared<UploadingFileVO>("earlier.jpg");
};

struct Picking : AppFixture
{
    // Whether the command completed.
    template<class Command = MobileSelectGalleryFileCommand>
    bool pick(const std::function<void()> &meanwhile = [] {})
    {
        const auto event = kit::commandEvent<Command>(editor);
        kit::Commands::run(event);
        // The command has started but its end is not yet awaited, so the callback can still queue
        // the picker's outcome or take the record away from the editor.
        meanwhile();
        return test::eventually([&] { return event->state != kit::EventState::RUNNING; })
               && event->state == kit::EventState::COMPLETE;
    }

    FakeMediaPicker &picker = fake<FakeMediaPicker>();
    const std::shared_ptr<Editor> editor = std::make_shared<Editor>();
    // A second owner of the same record: after a test resets editor->record, the one that the
    // command began with can still be read here.
    const std::shared_ptr<UploadingFileVO> record = editor->record;
};

bool isBlueAtTheTop(const QImage &picture)
{
    return picture.pixelColor(picture.width() - 1, 0).blue() > 200;
}

} // namespace

class MediaSelectTest : public QObject
{
    Q_OBJECT

private slots:
    void aFileStaysWhereItIsAndPreviewsUpright()
    {
        Picking app;
        const QString file = pictures::file("photo.jpg", pictures::jpeg({3200, 1600}, 6));
        // A leftover turn of 180, so that the 0 checked below shows that a new pick resets it.
        app.record->setRotation(180);
        app.picker.queueFile(file);

        QVERIFY(app.pick());

        QCOMPARE(app.record->file(), file);
        QCOMPARE(app.record->tempDirectoriesList(), QStringList());
        QCOMPARE(app.record->rotation(), 0);
        // Upright, the sides of 3200 by 1600 become 1600 by 3200; scaled by 0.45 to a width of
        // 720, the height is 1440.
        QCOMPARE(app.record->bitmapData().size(), QSize(720, 1440));
        QVERIFY(isBlueAtTheTop(app.record->bitmapData()));
    }

    void aStreamIsCopiedAndTurnedOnce()
    {
        Picking app;
        fake<FakeClock>().setNow({{2024, 11, 3}, {14, 30, 59}});
        const QByteArray photo = pictures::jpeg({80, 40}, 8);
        app.picker.queueStream(photo);

        QVERIFY(app.pick<MobileSelectCameraFileCommand>());

        // The digits split into 2024, 10, 0, 14, 30 and 59: the month counts from 0, so November
        // is 10, and the 0 after it is the weekday, a Sunday.
        QCOMPARE(app.record->file(), app.record->tempDirectoriesList().value(0) + "/IMG2024100143059.jpg");
        QCOMPARE(QFile(app.record->file()).size(), photo.size());
        QCOMPARE(app.record->rotation(), -90);
        QCOMPARE(app.record->bitmapData().size(), QSize(40, 80));
        QVERIFY(!isBlueAtTheTop(app.record->bitmapData()));
    }

    void aVideoHasNoPreview()
    {
        Picking app;
        app.picker.queueStream(QByteArray(3'000'000, 'v'));

        QVERIFY(app.pick<MobileSelectVideoCommand>());

        QCOMPARE(app.record->contentType(), "video");
        QVERIFY(app.record->file().endsWith(".mp4"));
        QCOMPARE(QFile(app.record->file()).size(), 3'000'000);
        QVERIFY(app.record->bitmapData().isNull());
    }

    void everyOtherEndingLeavesNoFile_data()
    {
        using Action = std::function<void(Picking &)>;
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("message");
        const auto row = [](const char *name, const QString &message, const Action &action) {
            QTest::newRow(name) << action << message;
        };

        row("cancel", {}, [](Picking &app) { app.picker.queueCancel(); });
        row("error", {}, [](Picking &app) { app.picker.queueError(); });
        row("no stream", "Command.faultAlert", [](Picking &app) { app.picker.queueItem({}); });
        // The first 26 bytes still begin like a JPEG, so this fails with another message than the
        // text file below.
        row("cut off in its EXIF block", "Command.faultAlert", [](Picking &app) {
            app.picker.queueStream(pictures::jpeg({8, 4}, 6).first(26));
        });
        row("not a picture", "Command.fail.imageFail",
            [](Picking &app) { app.picker.queueFile(pictures::file("notes.jpg", "Some words")); });
        // The picture itself is good; with the record gone, the command ends without completing
        // and without a toast.
        row("the editor was cleared", {}, [](Picking &app) {
            app.editor->record.reset();
            app.picker.queueStream(pictures::jpeg());
        });
    }

    void everyOtherEndingLeavesNoFile()
    {
        QFETCH(std::function<void(Picking &)>, action);
        QFETCH(QString, message);
        Picking app;

        QVERIFY(!app.pick([&] { action(app); }));

        QCOMPARE(app.record->file(), "");
        QCOMPARE(app.toasts, message.isEmpty() ? QStringList() : QStringList{localeText(message)});
        QVERIFY(fake<FakeFileSystem>().temporaryDirectory().isEmpty());
    }

    void aMissingFacilityIsNotLaunched()
    {
        Picking app;
        app.picker.hasGallery = app.picker.hasCamera = false;

        // The second command runs only if the first did not complete, so the two toasts below come
        // in this order.
        QVERIFY(!app.pick() && !app.pick<MobileSelectVideoCommand>());

        QCOMPARE(app.toasts, QStringList({localeText("imageBrowsingDoesNotSupported"),
                                          localeText("cameraDoesNotSupported")}));
        QVERIFY(app.picker.launches.isEmpty());
    }
};

KAMRO_TEST(MediaSelectTest)
#include "MediaSelectTest.moc"
