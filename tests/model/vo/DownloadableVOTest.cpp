/*
 * Downloads a card's file from the demo service into a temporary storage folder and checks what is
 * left on disk and on the card. The card starts the download and holds it until it ends; success
 * sets its downloaded flag, while failure shows one popup and leaves no file. Failures are
 * provoked at different stages: a refused name, a folder that cannot be written, an error status
 * and a reply cut short. The last test covers how long a running download keeps its card alive.
 */
#include "controller/utils/DocumentsUtil.h"
#include "controller/utils/PopupUtil.h"
#include "demo-service/DemoService.h"
#include "model/consts/enums/MediaKind.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LocaleModel.h"
#include "model/vo/card/WallMessageVO.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"

#include <QDirIterator>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

struct Fixture
{
    // Returns the download so that a test can go on watching it after the card has let go. Without
    // an address it asks the demo service.
    std::shared_ptr<DownloadFileVO> start(const QString &name = "a.pdf", QString address = {})
    {
        if (address.isEmpty())
            address = server.url().toString() + "Content/a.pdf";
        auto download = std::make_shared<DownloadFileVO>(address, name, true, MediaKind::PDF);
        card->downloadFile(download);
        return download;
    }

    // Includes hidden files and subfolders, so a partial file left under another name would be
    // found too.
    QStringList files() const
    {
        QStringList names;
        for (QDirIterator entry(app.storage->directory.path(), QDir::Files | QDir::Hidden,
                                QDirIterator::Subdirectories);
             entry.hasNext();)
            names << entry.nextFileInfo().fileName();
        return names;
    }

    // The card letting go of its download marks the end, so this is awaited first; the other
    // checks would mean nothing while it still runs.
    void verifyFailure() const
    {
        QTRY_VERIFY(!card->downloadFileVO());
        QVERIFY(!card->isFileDownloaded());
        QCOMPARE(files(), QStringList());
        QCOMPARE(PopupUtil::popupsList().count(), 1);
        QCOMPARE(PopupUtil::currentPopup()->message(), localeText("DownloadableVO.loadingError"));
    }

    demo::DemoService server{{.seeded = false}};
    AppFixture app;
    std::shared_ptr<WallMessageVO> card =
        rows::as<WallMessageVO>(rows::card({.kind = rows::Card::File, .file = "a.pdf"}));
};

} // namespace

class DownloadableVOTest : public QObject
{
    Q_OBJECT

private slots:
    void downloadsAFileOnce_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("android") << "android";
        QTest::newRow("ios") << "ios";
    }

    void downloadsAFileOnce()
    {
        QFETCH(QString, device);
        Fixture f;
        // The device is set before the download, because it decides whether the finished file is
        // kept out of the backup.
        fake<FakeRuntime>().play(device);
        f.server.answer("Content", "bytes");

        const auto download = f.start();
        QVERIFY(download->downloading());
        QCOMPARE(download->mimeType(), "application/pdf");
        QTRY_VERIFY(f.card->isFileDownloaded());

        QVERIFY(!f.card->downloadFileVO());
        QCOMPARE(download->progress(), 100);
        QFile file(*DocumentsUtil::pathOf("a.pdf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), "bytes");
        QVERIFY(!QFileInfo(file).isExecutable());
        // Holds in both directions: excluded on iOS, not excluded on Android.
        QCOMPARE(fake<FakeFileSystem>().excludedFromBackup.contains(file.fileName()), device == "ios");

        // With the flag cleared but the file still there, a new start finds the file, sets the
        // flag at once and sends no second request.
        f.card->setIsFileDownloaded(false);
        QVERIFY(!f.start()->downloading());
        QVERIFY(f.card->isFileDownloaded());
        QCOMPARE(f.server.requests().size(), 1);

        // The flag does not follow the disk by itself; checkIsFileDownloaded has to look again.
        file.remove();
        f.card->checkIsFileDownloaded();
        QVERIFY(!f.card->isFileDownloaded());
    }

    void anErrorPageIsNoFile()
    {
        Fixture f;
        // The error has a body of its own, which must not be saved as if it were the file.
        f.server.fail("Content", 404, "Not here");
        f.start();
        f.verifyFailure();
    }

    void halfAFileIsNoFile()
    {
        Fixture f;
        // A bare socket is used because the reply has to break off in the middle.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const auto download = f.start("a.pdf", QString("http://127.0.0.1:%1/").arg(server.serverPort()));
        QTRY_VERIFY(server.hasPendingConnections());
        QTcpSocket *socket = server.nextPendingConnection();
        QTRY_VERIFY(socket->bytesAvailable() > 0);

        // Announces 10 bytes but sends 5 before closing, so the status of 200 alone must not count
        // as success.
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf.");
        socket->disconnectFromHost();

        f.verifyFailure();
    }

    void aFolderThatCannotBeWrittenIsAnError()
    {
        Fixture f;
        // Puts a link where the folder belongs. It points below /dev/null, which is not a
        // directory, so the folder can be neither created nor opened.
        QVERIFY(QFile::link("/dev/null/none", f.app.storage->directory.filePath("documents")));
        f.start();
        f.verifyFailure();
    }

    void onlyAPlainNameIsWritten()
    {
        Fixture f;
        // Format characters are invisible, and some turn the name around.
        for (const char *name : {"", ".", "..", "../a", "/etc/passwd", "a\\b", "a\nb", "a\x7f",
                                 "abc\u202Efdp.exe", "a\u200Bb.pdf", "a\uFEFF.pdf", "a\U000E0041.pdf"})
            QVERIFY2(!DocumentsUtil::pathOf(name), name);
        // Inner dots, a leading colon and Hebrew letters are fine: what is refused is a path or an
        // invisible character, not an unusual name.
        for (const char *name : {"a b..pdf", ":a", "שלום.pdf"})
            QCOMPARE(DocumentsUtil::pathOf(name).value_or(""),
                     f.app.storage->directory.filePath("documents/") + name);

        f.server.answer("Content", "bytes");
        f.start("../a.pdf");
        f.verifyFailure();
        // The name is checked before the network is used, so a refused one costs no request.
        QVERIFY(f.server.requests().isEmpty());
    }

    void outlivesItsRowButNotTheSession()
    {
        Fixture f;
        // The loop downloads twice, so the reply has to serve more than one call.
        f.server.answer("Content", "bytes", demo::Calls::All);
        for (const bool logsOut : {true, false}) {
            f.card = rows::as<WallMessageVO>(rows::card());
            f.start(logsOut ? "dropped.pdf" : "kept.pdf");
            // Empties the fixture's pointer, so from here on nothing but the running download can
            // keep the card alive.
            const std::weak_ptr<WallMessageVO> row = std::exchange(f.card, nullptr);
            QVERIFY(!row.expired());

            if (logsOut)
                ApplicationModel::instance().endSession();
            // The card must be freed either way: when the session ends, or when the download is
            // complete.
            QTRY_VERIFY(row.expired());
        }
        // The download cut off by the end of the session left nothing behind, not even a partial
        // file.
        QCOMPARE(f.files(), QStringList{"kept.pdf"});
    }
};

KAMRO_TEST(DownloadableVOTest)
#include "DownloadableVOTest.moc"
