/*
 * Opens card and comment files through WallModel and checks where each one ends up: in the picture
 * preview, in a download, with an application of the phone, or in an alert. Pictures go straight
 * to the preview. Other files take two calls, the first to fetch the file and a later one to open
 * what was fetched. The download tests point the content address at a local server before the app
 * fixture is made, and read what the phone was asked to do from the fakes' recorded calls.
 */
#include "model/model/WallModel.h"
#include "controller/utils/DocumentsUtil.h"
#include "controller/utils/PopupUtil.h"
#include "controller/utils/WallRowUtil.h"
#include "demo-service/DemoService.h"
#include "model/model/LocaleModel.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "support/DisguisedFiles.h"
#include "support/TestPictures.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"

using rows::Card;

namespace {

std::shared_ptr<WallMessageVO> card(Card::Kind kind, const QString &file)
{
    return rows::as<WallMessageVO>(rows::card({.kind = kind, .file = file}));
}

std::shared_ptr<WallCommentVO> comment(int mediaKind, const QString &file)
{
    return rows::as<WallCommentVO>(rows::comment({.mediaKind = mediaKind, .file = file}));
}

// The preview keeps the card or comment it was opened for, so comparing this pointer tells which
// one is shown. Null means that there is no preview.
const DownloadableVO *previewed()
{
    const auto preview = WallModel::instance().imagePreviewVO();
    return preview ? preview->messageVo().get() : nullptr;
}

} // namespace

class WallModelTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesOpenInThePreviewAndOnlyAPollsFromItsDetailsMayBeDrawnOver()
    {
        const AppFixture app;
        WallModel &wall = WallModel::instance();
        const auto picture = card(Card::Image, "bed.jpg");
        const auto poll = card(Card::Poll, "question.jpg");
        const auto leaf = comment(4, "leaf.png");

        // Opening a picture also selects its card in the list, and the preview takes the card's
        // own downloading link.
        wall.openCardFile(picture.get());
        QCOMPARE(wall.cardsListViewVO()->selectedWallMessage(), picture);
        QCOMPARE(previewed(), picture.get());
        QCOMPARE(wall.imagePreviewVO()->link(), picture->downloadingLink());
        QVERIFY(wall.imagePreviewVO()->allowChanging());

        // The same poll is opened twice. Without the second argument its picture may not be drawn
        // over; with true, as from the details, it may.
        wall.openCardFile(poll.get());
        QCOMPARE(previewed(), poll.get());
        QVERIFY(!wall.imagePreviewVO()->allowChanging());
        wall.openCardFile(poll.get(), true);
        QVERIFY(wall.imagePreviewVO()->allowChanging());

        wall.openCommentFile(leaf.get());
        QCOMPARE(previewed(), leaf.get());
        QVERIFY(wall.imagePreviewVO()->allowChanging());
        // A preview is not a download: none of the three has been given a download record.
        QVERIFY(!picture->downloadFileVO() && !poll->downloadFileVO() && !leaf->downloadFileVO());
    }

    void aFileIsFetchedOnceThenOpenedInThePhonesWay_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("android") << "android";
        QTest::newRow("ios") << "ios";
    }

    // Three taps on one card are followed here: the first starts the download, the second comes
    // while it runs, and the third opens the file.
    void aFileIsFetchedOnceThenOpenedInThePhonesWay()
    {
        QFETCH(QString, device);
        demo::DemoService server{{.seeded = false}};
        qputenv("KAMRO_CONTENT_URL", server.url().toEncoded());
        const AppFixture app;
        fake<FakeRuntime>().play(device);
        server.answer("Content", "bytes");
        WallModel &wall = WallModel::instance();
        const auto plan = card(Card::File, "plan.pdf");

        wall.openCardFile(plan.get());
        QVERIFY(plan->downloadFileVO() && plan->downloadFileVO()->downloading());
        // A tap during the download must not start another, which the request count of 1 shows
        // once the file is there.
        wall.openCardFile(plan.get());
        QTRY_VERIFY(plan->isFileDownloaded());
        QCOMPARE(server.requests().size(), 1);
        QVERIFY(!wall.imagePreviewVO());
        // This is a reference to the live record of calls, so the checks after the next tap see
        // what that tap adds.
        const auto &calls = fake<FakeExtensions>().calls;
        // The end of a download does not open the file by itself; the user has to tap again.
        QVERIFY(!calls.contains("openWith") && !calls.contains("openWith2"));

        // The file is now opened from the documents folder, so the request count stays at 1.
        wall.openCardFile(plan.get());
        QCOMPARE(server.requests().size(), 1);
        const QString path = *DocumentsUtil::pathOf("plan.pdf");
        if (device == "ios") {
            // On iOS the file is handed over by its name and folder. On Android it goes as an
            // encoded file address with its MIME type and the title of the chooser.
            QCOMPARE(calls.value("openWith2"), (QList<QVariantList>{{"plan.pdf", "documents"}}));
        } else {
            QCOMPARE(calls.value("openWith"),
                     (QList<QVariantList>{{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded),
                                           "application/pdf", "Choose default application"}}));
        }
        qunsetenv("KAMRO_CONTENT_URL");
    }

    // What the service hands over is written to the documents folder under its own name, but the phone opens
    // it only as a kind that a viewer shows, by its name and by its bytes; the rest stays where the alert
    // says.
    void aDownloadThatCouldRunIsKeptButNotOpened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("isWritten");
        QTest::addColumn<bool>("isOpened");
        // These bytes are used under several names, to show that neither a missing extension nor a
        // harmless one gets a script opened.
        const QByteArray script = "#!/bin/sh\nrm -rf ~\n";
        QTest::newRow("a desktop entry")
            << "report.desktop" << QByteArray("[Desktop Entry]\nExec=sh\n") << true << false;
        QTest::newRow("a script") << "run.sh" << script << true << false;
        QTest::newRow("a Java archive") << "tool.jar" << QByteArray("PK\x03\x04") << true << false;
        QTest::newRow("an installer") << "setup.exe" << QByteArray("MZ\x90\x00") << true << false;
        // U+202E turns the text after it around, so this name is displayed as abcexe.pdf although
        // it ends in .exe. It is the one row here that may not even be written to the folder.
        QTest::newRow("a name turned around")
            << QString("abc\u202Efdp.exe") << QByteArray("MZ") << false << false;
        QTest::newRow("a PDF") << "plan.pdf" << QByteArray("%PDF-1.4\n") << true << true;
        QTest::newRow("a picture") << "bed.png" << test::pictureBytes({4, 4}) << true << true;
        QTest::newRow("a script without an extension") << "notes" << script << true << false;
        // The name alone would pass as a PDF, so the bytes have to decide.
        QTest::newRow("a script named as a PDF") << "plan2.pdf" << script << true << false;
        // What a browser or a player opens, and then fetches from the network for, or runs.
        const QByteArray page =
            "<!DOCTYPE html><html><body><img src=\"https://example.org/seen\"></body></html>";
        const QByteArray vector = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
        const QByteArray playlist = "#EXTM3U\nhttps://example.org/seen.mp3\n";
        // The four bytes that begin a zip archive, which Office and OpenDocument files are. They
        // serve both refused and opened rows below, so there the name makes the difference.
        const QByteArray zip = "PK\x03\x04";
        QTest::newRow("a web page") << "page.html" << page << true << false;
        // The extension says plain text but the content is markup, so the row expects the file to
        // be kept and not opened.
        QTest::newRow("a web page named as text") << "notes.txt" << page << true << false;
        QTest::newRow("an XHTML page")
            << "page.xhtml"
            << QByteArray("<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"/>") << true
            << false;
        QTest::newRow("a vector picture") << "logo.svg" << vector << true << false;
        QTest::newRow("a vector picture named as a PNG") << "logo.png" << vector << true << false;
        // The length is given because the last byte is zero, and a QByteArray made from the bare
        // literal would end before it.
        QTest::newRow("a compressed vector picture")
            << "logo.svgz" << QByteArray("\x1f\x8b\x08\x00", 4) << true << false;
        QTest::newRow("a playlist") << "radio.m3u" << playlist << true << false;
        QTest::newRow("a streaming playlist") << "radio.m3u8" << playlist << true << false;
        QTest::newRow("a playlist named as text") << "radio.txt" << playlist << true << false;
        QTest::newRow("a ShoutCast playlist")
            << "radio.pls" << QByteArray("[playlist]\nFile1=https://example.org/seen\n") << true << false;
        QTest::newRow("an XSPF playlist")
            << "radio.xspf"
            << QByteArray(
                   "<?xml version=\"1.0\"?>\n<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\"/>")
            << true << false;
        // These extensions mark Office files that may carry macros. Their content is the same as
        // that of the .docx row, which does open.
        for (const char *name :
             {"report.docm", "report.dotm", "sums.xlsm", "sums.xltm", "slides.pptm", "slides.potm"})
            QTest::newRow(name) << QString(name) << zip << true << false;
        // Office files without macros and plain text still open.
        QTest::newRow("a text") << "seeds.txt" << QByteArray("Seeds for the north beds\n") << true << true;
        QTest::newRow("an OpenDocument text") << "minutes.odt" << zip << true << true;
        QTest::newRow("an Office document") << "minutes.docx" << zip << true << true;
        // Each of these is written to the folder; the shared list itself says which of them may
        // also be opened.
        for (const auto &[what, name, content, isViewable] : test::disguisedDownloads())
            QTest::newRow(what.constData()) << name << content << true << isViewable;
    }

    // The file is opened twice, once to fetch it and once to show it. The checks then look at the
    // folder, at the call to the phone and at the alert.
    void aDownloadThatCouldRunIsKeptButNotOpened()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, isWritten);
        QFETCH(bool, isOpened);
        demo::DemoService server{{.seeded = false}};
        qputenv("KAMRO_CONTENT_URL", server.url().toEncoded());
        const AppFixture app;
        server.answer("Content", content);
        WallModel &wall = WallModel::instance();
        const auto file = card(Card::File, name);

        wall.openCardFile(file.get());
        // For a file that may not be written the expected value is already true of the card before
        // any reply, so this passes at once; the check of the folder below covers the rest.
        QTRY_COMPARE(file->isFileDownloaded(), isWritten);
        wall.openCardFile(file.get());

        // The path is built from the fixture's storage folder and the name as the service gave it,
        // which shows that a kept file is not renamed.
        const QString path = app.storage->directory.filePath("documents/" + name);
        QCOMPARE(QFileInfo::exists(path), isWritten);
        QCOMPARE(fake<FakeExtensions>().calls.contains("openWith"), isOpened);
        if (!isOpened) {
            // Whatever is not opened must be explained. A kept file gets an alert with its full
            // path, so the user can find it; a refused one gets the general loading error.
            QVERIFY(PopupUtil::popupsList().count() > 0);
            QCOMPARE(PopupUtil::currentPopup()->message(),
                     isWritten ? localeText("DownloadableVO.notViewable", {path})
                               : localeText("DownloadableVO.loadingError"));
        }
        qunsetenv("KAMRO_CONTENT_URL");
    }

    void whatNothingOnThePhoneOpensSaysSo_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("android") << "android";
        QTest::newRow("ios") << "ios";
    }

    // A downloaded file or video that the phone has no application for, and a link that nothing takes.
    void whatNothingOnThePhoneOpensSaysSo()
    {
        QFETCH(QString, device);
        demo::DemoService server{{.seeded = false}};
        qputenv("KAMRO_CONTENT_URL", server.url().toEncoded());
        const AppFixture app;
        fake<FakeRuntime>().play(device);
        // The phone refuses web addresses, and both ways of handing over a file report failure, so
        // the same setup serves Android and iOS.
        fake<FakeRuntime>().opensUrls = false;
        fake<FakeExtensions>().answers.insert({{"openWith", false}, {"openWith2", false}});
        // Two files are fetched below, so the answer has to serve more than one request.
        server.answer("Content", "%PDF-1.4\n", demo::Calls::All);
        WallModel &wall = WallModel::instance();

        // For each file the first call downloads it and the second asks the phone to open it, and
        // only that second one can fail here.
        for (const auto &file : {card(Card::File, "plan.pdf"), card(Card::Video, "walk.mp4")}) {
            wall.openCardFile(file.get());
            QTRY_VERIFY(file->isFileDownloaded());
            wall.openCardFile(file.get());
        }
        WallRowUtil::openLink(card(Card::Link, "https://example.org/guide").get());

        // One toast each for the document, the video and the link. A missing application is told
        // by a toast and not by an alert, so no popup may be left.
        QCOMPARE(app.toasts, QStringList(3, localeText("DownloadableVO.noApplication")));
        QCOMPARE(PopupUtil::popupsList().count(), 0);
        qunsetenv("KAMRO_CONTENT_URL");
    }

    // An empty name and an unfit name are treated differently: the first is passed over in
    // silence, the second raises an alert. Neither starts a download.
    void whatHasNoFileOrNoPlainNameIsNotOpened()
    {
        const AppFixture app;
        WallModel &wall = WallModel::instance();
        const auto nameless = card(Card::File, "");
        const auto clip = comment(6, "");

        wall.openCardFile(nameless.get());
        wall.openCommentFile(clip.get());
        QVERIFY(!wall.imagePreviewVO());
        QVERIFY(!nameless->downloadFileVO() && !clip->downloadFileVO());
        QCOMPARE(PopupUtil::popupsList().count(), 0);

        // The name would lead out of the documents folder, so it is turned down before any
        // download record is made.
        const auto climbing = card(Card::File, "../plan.pdf");
        wall.openCardFile(climbing.get());
        QVERIFY(!climbing->downloadFileVO());
        QCOMPARE(PopupUtil::popupsList().count(), 1);
        QCOMPARE(PopupUtil::currentPopup()->message(), localeText("DownloadableVO.loadingError"));
    }
};

KAMRO_TEST(WallModelTest)
#include "WallModelTest.moc"
