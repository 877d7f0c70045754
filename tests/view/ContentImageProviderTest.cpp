/*
 * Shows a QML Image that loads through the content image provider and checks its retry after a
 * failure, its refusal of local files and its behaviour when the engine goes during a load.
 */
#include "demo-service/DemoService.h"
#include "support/Test.h"
#include "support/TestPictures.h"
#include "support/app/AppFixture.h"
#include "support/view/Stage.h"

namespace {

// The address is encoded whole, so its slashes, question mark and percent signs reach the provider
// as one id.
constexpr char PICTURE[] = R"(Image {
    property string address
    readonly property bool isReady: status === Image.Ready
    readonly property bool hasFailed: status === Image.Error
    source: address ? 'image://content/' + encodeURIComponent(address) : ''
    sourceSize: Qt.size(50, 50)
})";

// A misspelt state reads as false, so it ends in a timeout.
[[nodiscard]] bool becomes(const QObject *image, const char *state)
{
    return test::waitUntil([&] { return image->property(state).toBool(); });
}

} // namespace

class ContentImageProviderTest : public QObject
{
    Q_OBJECT

private slots:
    void failsQuietlyAndLoadsOnTheNextTry()
    {
        const AppFixture device;
        demo::DemoService service({.seeded = false});
        // The failure is used up first and the picture answers the second request, so the same
        // address must be fetched again, not remembered as failed.
        service.fail("pictures", 404);
        service.answer("pictures", test::pictureBytes({400, 200}));
        const QString address = service.url().toString() + "pictures/ש 1.png?key=a%26b%2525";
        Stage stage;

        QVERIFY(becomes(stage.show(PICTURE, {{"address", address}}), "hasFailed"));
        const QQuickItem *image = stage.show(PICTURE, {{"address", address}});

        QVERIFY(becomes(image, "isReady"));
        // The 400 x 200 picture covers the 50 x 50 box instead of fitting inside it: the height
        // becomes 50 and the width 100.
        QCOMPARE(image->size(), QSizeF(100, 50));
        QCOMPARE(service.requests().last().name, "pictures/ש 1.png");
        QCOMPARE(service.requests().last()["key"], "a&b%25");
    }

    void readsNoLocalFile()
    {
        const AppFixture device;
        const QString path = device.storage->directory.filePath("private.png");
        // The file is a valid picture, so the failure below cannot come from a missing or
        // unreadable one.
        QVERIFY(QImage::fromData(test::pictureBytes({4, 4})).save(path));
        Stage stage;

        QVERIFY(becomes(stage.show(PICTURE, {{"address", "file://" + path}}), "hasFailed"));
    }

    void theEngineMayGoWhileLoadsArePending()
    {
        const AppFixture device;
        demo::DemoService service({.seeded = false});
        service.answer("quick", test::pictureBytes({400, 200}), demo::Calls::All);
        service.stall("slow", demo::Calls::All);

        for (int round = 0; round < 10; ++round) {
            Stage stage;
            QQuickItem *image = stage.show(PICTURE);
            // Rounds 0, 4 and 8 end on the stalled address, the others on a quick one. Waits of 0
            // to 9 ms vary how far the loads have come when the stage goes.
            for (const char *name : {"quick", "quick/other", round % 4 ? "quick/last" : "slow"}) {
                image->setProperty("address", service.url().toString() + name + "?" + QString::number(round));
                QTest::qWait(round);
            }
        }
        service.restore();
        service.answer("after", test::pictureBytes({4, 4}));

        Stage stage;
        QVERIFY(becomes(stage.show(PICTURE, {{"address", service.url().toString() + "after"}}), "isReady"));
    }
};

KAMRO_TEST(ContentImageProviderTest)
#include "ContentImageProviderTest.moc"
