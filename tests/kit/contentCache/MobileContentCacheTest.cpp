/*
 * Drives the picture cache against a local demo service and checks what it downloads, keeps in
 * memory, writes to disk and drops again. The storage is held apart from the FakeDevice, so ending
 * one device and starting another on the same storage plays an app restart. load() turns the
 * asynchronous answer into a return value, and loadAndStore() also waits for the save. The number
 * of requests that reached the service tells whether a picture came from the cache or the network.
 */
#include "kit/contentCache/MobileContentCache.h"

#include "demo-service/DemoService.h"
#include "support/FakeDevice.h"
#include "support/Test.h"
#include "support/TestPictures.h"

using kit::MobileContentCache;

namespace {

// Returns a null image when the load fails. An answer that comes before cache.load() returns fails
// the test just as a missing one does, since callers rely on being answered later. The default
// cache is looked up at each call, so it belongs to the device of that moment.
QImage load(const QString &address, QSize wanted = {},
            MobileContentCache &cache = MobileContentCache::instance())
{
    QObject context;
    std::optional<QImage> answer;
    cache.load(address, wanted, &context, [&](const QImage &picture) { answer = picture; });
    if (answer || !test::waitUntil([&] { return answer.has_value(); }))
        QTest::qFail("The cache must answer, and from the event loop", __FILE__, __LINE__);
    return answer.value_or(QImage());
}

[[nodiscard]] bool loadAndStore(const QString &address)
{
    // The spy must exist before the load starts, or a save that finishes early would be missed.
    // Files and index are dependable only after this signal.
    const QSignalSpy saved(&MobileContentCache::instance(), &MobileContentCache::contentSaved);
    return !load(address).isNull() && test::waitUntil([&] { return saved.size() == 1; });
}

// A JPEG whose EXIF block says that it is to be turned a quarter to the right.
QByteArray sidewaysJpeg(QSize size)
{
    const QByteArray exif = QByteArray::fromHex(
        "ffe1 0022 457869660000 4d4d002a00000008 0001 0112 0003 00000001 00060000 00000000");
    // The block goes right behind the two-byte marker that opens every JPEG. The size is the one
    // before turning, so 400 x 200 is shown as 200 x 400.
    return test::pictureBytes(size, "jpeg").insert(2, exif);
}

} // namespace

class MobileContentCacheTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<demo::DemoService> m_service;
    std::shared_ptr<FakeStorage> m_storage;

    QString serve(const QString &name, const QByteArray &bytes = test::pictureBytes({40, 20}))
    {
        // Answers every request for the name that has no answer of its own queued; a test can
        // still put failures in front of it afterwards.
        m_service->answer(name, bytes, demo::Calls::All);
        return m_service->url().toString() + name;
    }

    QDir folder() const { return m_storage->directory.filePath("cache/contentCache"); }
    QStringList files() const { return folder().entryList(QDir::Files); }
    QJsonObject index() const { return m_storage->stores["contentCacheSO"]["contentCache"].toObject(); }

private slots:
    // Runs before each test function and each data row, so no request count, file or index carries
    // over.
    void init()
    {
        m_service = std::make_unique<demo::DemoService>(demo::Options{.seeded = false});
        m_storage = std::make_shared<FakeStorage>();
    }

    // First, while no other test of this process has had a reader guess a format and so load every decoder.
    void outsideBytesReachOnlyTheDecoderOfTheFormatThatTheyName()
    {
        const FakeDevice device(m_storage);
        QVERIFY(load(serve("drawing", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>"))
                    .isNull());
        QVERIFY(load(serve("scan", QByteArray::fromHex("49492a0008000000") + QByteArray(64, '\0'))).isNull());
        // Two pixels, red and blue, written by hand: a writer too would load every decoder.
        const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000002000000010802"
                                                   "0000007b40e8dd0000000d49444154789c63f8cf0004ff0107"
                                                   "0001ffe2239e590000000049454e44ae426082");
        QCOMPARE(load(serve("photo", png)).pixelColor(1, 0), QColor(Qt::blue));

        // Linux lists here every library mapped into the process, so a decoder that was loaded
        // even for a moment of guessing would normally show by its file name.
        QFile maps("/proc/self/maps");
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        for (const char *decoder : {"libqsvg", "libqtiff", "libqwebp", "libqgif", "libqico", "libqmng"})
            QVERIFY2(!mapped.contains(decoder), decoder);
    }

    void downloadsOnceAndThenServesUprightFromMemoryOrDisk()
    {
        // The inner block ends the first device before the second one starts on the same storage;
        // only the disk can then supply the picture.
        const QString address = serve("photo", sidewaysJpeg({400, 200}));
        {
            const FakeDevice device(m_storage);
            MobileContentCache &cache = MobileContentCache::instance();
            const QSignalSpy saved(&cache, &MobileContentCache::contentSaved);
            QImage small;
            // Asked for first and not awaited, so that the full-size load below joins the same
            // download. The single request counted at the end proves it.
            cache.load(address, {50, 50}, this, [&](const QImage &picture) { small = picture; });

            const QImage whole = load(address);
            // Equal cache keys mean the same image data, so the second load came from memory
            // without decoding again.
            QCOMPARE(load(address).cacheKey(), whole.cacheKey());
            // A side of 0 is left free: 200 x 400 at a height of 200 gives 100 x 200.
            QCOMPARE(load(address, {0, 200}).size(), QSize(100, 200));
            QVERIFY(test::waitUntil([&] { return !small.isNull() && !saved.isEmpty(); }));

            // The picture covers the wanted box instead of fitting inside it: a width of 50 makes
            // the height 100.
            QCOMPARE(small.size(), QSize(50, 100));
            QCOMPARE(files().size(), 1);
            QCOMPARE(fake<FakeFileSystem>().excludedFromBackup, QStringList{folder().filePath(files()[0])});
        }
        const FakeDevice restarted(m_storage);
        const QImage picture = load(address, {1000, 1000});

        // A box larger than the picture does not enlarge it.
        QCOMPARE(picture.size(), QSize(200, 400));
        // JPEG is lossy, so the colour is only compared roughly.
        QVERIFY(picture.pixelColor(100, 10).blue() > 200);
        // Stored already turned, as PNG and at full size, although a small version was asked for
        // first.
        QCOMPARE(QImage(folder().filePath(files()[0]), "PNG").size(), QSize(200, 400));
        QCOMPARE(m_service->requests().size(), 1);
    }

    void aFailedLoadStoresNothingAndIsTriedAgain()
    {
        const FakeDevice device(m_storage);
        const QString address = serve("picture");
        // These three answers are used up before the lasting one from serve(). The first has a
        // valid picture as its body, so the status alone must make it fail.
        m_service->fail("picture", 404, test::pictureBytes({4, 4}));
        m_service->answer("picture", "<html>");
        m_service->answer("picture", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");

        for (int failure = 0; failure < 3; ++failure)
            QVERIFY(load(address).isNull());
        QVERIFY(files().isEmpty());

        QVERIFY(loadAndStore(address));
    }

    void aLostOrDamagedFileIsLoadedAgain()
    {
        const FakeDevice device(m_storage);
        const QString address = serve("picture");
        QVERIFY(loadAndStore(address));
        // Created after the first save, so it counts only the two repairs.
        QSignalSpy saved(&MobileContentCache::instance(), &MobileContentCache::contentSaved);

        QFile::remove(folder().filePath(files()[0]));
        // A width not asked for before cannot come from memory, so the cache has to turn to the
        // missing file and then to the network.
        QCOMPARE(load(address, {20, 0}).size(), QSize(20, 10));
        QVERIFY(test::waitUntil([&] { return saved.size() == 1; }));
        QFile::resize(folder().filePath(files()[0]), 3);
        QCOMPARE(load(address, {10, 0}).size(), QSize(10, 5));
        QVERIFY(test::waitUntil([&] { return saved.size() == 2; }));

        QCOMPARE(files().size(), 1);
        // The first download, one for the removed file and one for the file cut to three bytes.
        // Each replacement leaves a single file behind.
        QCOMPARE(m_service->requests().size(), 3);
    }

    void showsAPictureThatCannotBeStored()
    {
        const FakeDevice device(m_storage);
        // A plain file now occupies the name of the parent folder, so the cache folder cannot be
        // created.
        QFile(m_storage->directory.filePath("cache")).open(QIODevice::WriteOnly);
        const QString address = serve("picture");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Save content error "));

        int width = 0;
        // Each round asks for a new width, which memory cannot answer directly. A second request
        // shows that the failed save left nothing to read; a null picture ends the wait early, and
        // the count below then tells.
        QVERIFY(test::waitUntil([&] {
            return load(address, {++width, 0}).isNull() || m_service->requests().size() > 1;
        }));

        QCOMPARE(m_service->requests().size(), 2);
        QVERIFY(index().isEmpty());
    }

    void entriesExpireThirtyDaysAfterTheirLastUse()
    {
        const QString used = serve("used"), unused = serve("unused");
        const QDateTime start = QDateTime::currentDateTimeUtc();
        const auto runAt = [&](const QDateTime &now, const std::function<void()> &work = {}) {
            const FakeDevice device(m_storage);
            fake<FakeClock>().setNow(now);
            // Called even without work, because starting the cache is what drops the expired
            // entries.
            MobileContentCache::instance();
            if (work)
                work();
        };

        runAt(start, [&] { QVERIFY(loadAndStore(used) && loadAndStore(unused)); });
        // Exactly 30 days is still in time. Loading renews only this entry, so one millisecond
        // later the other is over the limit.
        runAt(start.addDays(30), [&] { load(used); });
        QCOMPARE(files().size(), 2);
        runAt(start.addDays(30).addMSecs(1));

        QCOMPARE(index().keys(), QStringList{used});
        QCOMPARE(files(), QStringList{index()[used].toObject()["fileName"].toString()});
    }

    void dropsEntriesOfAnotherFormWithoutLeavingItsFolder()
    {
        folder().mkpath(".");
        for (const char *name : {"old.png", "../outside.png"})
            QFile(folder().filePath(name)).open(QIODevice::WriteOnly);
        // One entry lacks members, one names a file outside the folder, and one is no object at
        // all.
        m_storage->stores["contentCacheSO"]["contentCache"] =
            QJsonObject{{"a", QJsonObject{{"fileName", "old.png"}}},
                        {"b", QJsonObject{{"fileName", "../outside.png"}, {"key", "b"}, {"lastTime", 0}}},
                        {"c", 7}};
        const FakeDevice device(m_storage);

        MobileContentCache::instance();
        // Runs what is already due on the fake clock without moving the time.
        fake<FakeClock>().advance(0ms);

        QVERIFY(index().isEmpty());
        QVERIFY(files().isEmpty());
        // The index named this file, yet clearing up must not delete anything outside the cache
        // folder.
        QVERIFY(folder().exists("../outside.png"));
    }

    void fallsBackOnTheEncryptedStore_data()
    {
        QTest::addColumn<bool>("canOpen");
        QTest::newRow("store does not open") << false;
        QTest::newRow("store is not written") << true;
    }

    void fallsBackOnTheEncryptedStore()
    {
        QFETCH(bool, canOpen);
        const QString address = serve("picture");
        for (const bool isFirstRun : {true, false}) {
            const FakeDevice device(m_storage);
            fake<FakeLocalStore>().canOpen = canOpen;
            // Each row breaks just one step: the store either does not open, or opens and refuses
            // the write.
            fake<FakeLocalStore>().canWrite = !canOpen;
            QVERIFY(isFirstRun ? loadAndStore(address) : !load(address).isNull());
        }

        // The second run gets its picture without a request, so the index survived the restart
        // although the normal stores stayed empty.
        QCOMPARE(m_service->requests().size(), 1);
        QVERIFY(m_storage->stores.isEmpty());
    }

    void boundsItsRequestsAndSkipsThoseThatNobodyAwaits()
    {
        const FakeDevice device(m_storage);
        // With one request allowed at a time, the stalled first picture holds back all the others.
        MobileContentCache cache(1);
        const auto ignore = [](const QImage &) {};
        m_service->stall("first");
        cache.load(serve("first"), {}, this, ignore);
        {
            // The receiver is gone before its turn comes, so its picture must not be requested.
            QObject row;
            cache.load(serve("scrolled-past"), {}, &row, ignore);
        }
        cache.load(serve("last"), {}, this, ignore);
        QVERIFY(test::waitUntil([&] { return !m_service->requests().isEmpty(); }));

        m_service->release("first");

        QVERIFY(!load(serve("last"), {}, cache).isNull());
        // Only first and last were sent. The skipped address still loads once somebody waits for
        // it.
        QCOMPARE(m_service->requests().size(), 2);
        QVERIFY(!load(serve("scrolled-past"), {}, cache).isNull());
    }

    void boundsItsMemory_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<QSize>("size");
        QTest::newRow("by entries") << 2 << QSize(40, 20);
        // At four bytes a pixel each picture takes 36 MB, so the third goes over the limit in
        // bytes long before 1000 entries are reached.
        QTest::newRow("by bytes") << 1000 << QSize(3000, 3000);
    }

    void boundsItsMemory()
    {
        QFETCH(int, entries);
        QFETCH(QSize, size);
        const FakeDevice device(m_storage);
        MobileContentCache cache(50, entries);
        const QString path = m_storage->directory.filePath("local.png");
        QVERIFY(QImage::fromData(test::pictureBytes(size)).save(path));
        const auto keyOf = [&](int extra) {
            // The widths exceed that of the picture, which is not enlarged, so each makes an entry
            // of its own at full size.
            return load(QUrl::fromLocalFile(path).toString(), {size.width() + extra, 0}, cache).cacheKey();
        };

        const qint64 first = keyOf(1), second = keyOf(2);
        keyOf(3);

        // Must come before the check of the first: loading that one again pushes out another
        // entry, which could be this one.
        QCOMPARE(keyOf(2), second);
        QVERIFY(keyOf(1) != first);
        // A local file is kept in memory only; it is not copied into the cache folder.
        QVERIFY(files().isEmpty());
    }
};

KAMRO_TEST(MobileContentCacheTest)
#include "MobileContentCacheTest.moc"
