/*
 * Checks what a wall row shows and does for a card: its time or date, the address that it opens,
 * its icon and state, and the shape of its picture. The helpers get bare values or cards built
 * from row data, under a fake clock and runtime, so that ages and opened addresses can be compared
 * exactly.
 */
#include "controller/utils/WallRowUtil.h"

#include "assets/FilesAssets.h"
#include "model/vo/card/WallMessageVO.h"
#include "support/FakeClock.h"
#include "support/FakeDevice.h"
#include "support/FakeRuntime.h"
#include "support/app/Rows.h"

class WallRowUtilTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheTimeForLessThanADayAndTheDateFromThenOn()
    {
        const FakeDevice device;
        // Early in the morning, so that nine hours ago falls on the day before.
        const QDateTime now(QDate(2026, 3, 5), QTime(8, 0));
        fake<FakeClock>().setNow(now);

        // One millisecond short of a day still shows the time; at exactly a day the date takes
        // over.
        QCOMPARE(WallRowUtil::getDateTimeString(now.addMSecs(-WallRowUtil::DAY_MS + 1)), "08:00");
        QCOMPARE(WallRowUtil::getDateTimeString(now.addMSecs(-WallRowUtil::DAY_MS)), "Mar, 04");
        // Age decides and not the calendar: 23:00 yesterday is only nine hours old.
        QCOMPARE(WallRowUtil::getDateTimeString(now.addSecs(-9 * 3600)), "23:00");
        // A moment ahead of the clock has a negative age, which is less than a day, so it shows
        // its time however far off it is.
        QCOMPARE(WallRowUtil::getDateTimeString(now.addDays(3)), "08:00");
        QCOMPARE(WallRowUtil::getDateTimeString({}), "");
    }

    void opensOnlyTheWebsLinksAndKeepsTheirPaths()
    {
        const FakeDevice device;
        // Each link with the address opened for it, empty where it is refused. Scheme and host
        // come out in lower case, but path and query keep their capitals, since a server may tell
        // them apart.
        const std::pair<QString, QString> links[] = {
            {"HTTPS://Docs.Google.com/document/d/AbC-dEf", "https://docs.google.com/document/d/AbC-dEf"},
            {" http://example.org/Guide?Page=2 ", "http://example.org/Guide?Page=2"},
            {"ftp://files.example.org/Plan.PDF", "ftp://files.example.org/Plan.PDF"},
            {"javascript:alert(1)", ""},
            {"file:///etc/passwd", ""},
            {"kamro://room/12", ""},
            {"not a link", ""},
            {"", ""},
        };
        // A refused link has no value, which becomes an empty address and so an empty text.
        for (const auto &[link, opened] : links)
            QCOMPARE(WallRowUtil::linkToOpen(link).value_or(QUrl()).toString(), opened);

        const auto card = rows::as<WallMessageVO>(
            rows::card({.kind = rows::Card::Link, .file = "https://example.org/Companion-Planting"}));
        WallRowUtil::openLink(card.get());
        // Comparing the whole list also proves that the address was opened just once.
        QCOMPARE(fake<FakeRuntime>().openedUrls, QList<QUrl>{QUrl("https://example.org/Companion-Planting")});
    }

    void picksTheHoldersPictureAndStateByKind()
    {
        const FakeDevice device;
        const auto document = rows::as<WallMessageVO>(
            rows::card({.kind = rows::Card::Link, .file = "https://DOCS.google.com/document/d/1"}));
        // The service's name in the path doesn't make a document, so this card keeps the plain
        // icon and state.
        const auto link = rows::as<WallMessageVO>(
            rows::card({.kind = rows::Card::Link, .file = "https://example.org/docs.google.com"}));
        const auto task = rows::as<WallMessageVO>(
            rows::card({.kind = rows::Card::Poll, .more = {{"ARealtimeResaultsP", true}}}));
        const auto picture =
            rows::as<WallMessageVO>(rows::card({.kind = rows::Card::Image, .file = "a.jpg"}));

        QCOMPARE(WallRowUtil::getFileIcon(document.get()), FilesAssets::GOOGLE_DRIVE_ICON);
        QCOMPARE(WallRowUtil::getState(document.get()), "docLink");
        QCOMPARE(WallRowUtil::getFileIcon(link.get()), FilesAssets::LINK_ICON);
        QCOMPARE(WallRowUtil::getState(link.get()), "link");
        QCOMPARE(WallRowUtil::getFileIcon(task.get()), FilesAssets::TODO_ICON);
        // A picture has a state but no icon.
        QCOMPARE(WallRowUtil::getFileIcon(picture.get()), "");
        QCOMPARE(WallRowUtil::getState(picture.get()), "file");
    }

    void sizesAPictureByItsOwnRatio()
    {
        const FakeDevice device;
        const auto card = rows::as<WallMessageVO>(rows::card({.kind = rows::Card::Image}));
        card->setWidth("800");
        card->setHeight("600");
        // Height over width: 600 / 800 = 0.75.
        QCOMPARE(WallRowUtil::getImageRatio(card.get()), 0.75);
        card->setWidth("");
        // Without a width there is nothing to divide by, so the ratio is 0, as it is without a
        // card.
        QCOMPARE(WallRowUtil::getImageRatio(card.get()), 0.0);
        QCOMPARE(WallRowUtil::getImageRatio(nullptr), 0.0);
    }
};

KAMRO_TEST(WallRowUtilTest)
#include "WallRowUtilTest.moc"
