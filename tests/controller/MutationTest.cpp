#include "controller/helper/notification/NotificationHelpers.h"
#include "controller/utils/InvokeParseUtil.h"
#include "controller/utils/exif/ExifUtils.h"
#include "kit/Loose.h"
#include "kit/reflections/TransformerUtil.h"
#include "model/vo/InvokeDataVO.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/comment/WallCommentVO.h"
#include "model/vo/room/RoomVO.h"
#include "support/Mutations.h"
#include "support/app/AppFixture.h"
#include "support/app/Pictures.h"
#include "support/app/Rows.h"

#include <QImage>

namespace {

constexpr int COUNT = 400;

using Reader = std::function<void(const QByteArray &)>;

QByteArray text(const QJsonValue &value)
{
    return kit::toText(value).toUtf8();
}

template<class T>
void convert(const QByteArray &reply)
{
    // What the client does with a reply: parse it whatever it is, and make rows of what it holds.
    const QJsonValue parsed = kit::parseJson(reply);
    try {
        for (const auto &item : kit::TransformerUtil::createArray<T>(parsed))
            kit::TransformerUtil::toJson(*item);
    } catch (const std::exception &) {
        // A row that cannot be converted is a fault of the command; it must not be a crash.
    }
}

void readPush(const QByteArray &payload)
{
    const QJsonObject object = kit::parseJson(payload).toObject();
    for (const auto &data :
         {AndroidNotificationHelper().getInvokeData(object), IosNotificationHelper().getInvokeData(object)}) {
        if (data)
            data->toString();
    }
}

void readPicture(const QByteArray &picture)
{
    try {
        const ExifInfo exif(picture);
        const int angle = ExifUtils::getEyeOrientedAngle(exif.ifds);
        QVERIFY((QList<int>{0, 90, 180, 270}.contains(angle)));
    } catch (const ExifEndOfData &) {
        // A block that reaches past the picture's end is refused, and the picture shown as it is.
    }
}

} // namespace

// Damaged replies, pushes, links and pictures: whatever they hold, the client reads them without a crash.
class MutationTest : public QObject
{
    Q_OBJECT

private slots:
    void readsDamagedInputWithoutACrash_data()
    {
        QTest::addColumn<QByteArray>("good");
        QTest::addColumn<Reader>("read");

        const QJsonArray cards{rows::card({.id = 9}),
                               rows::card({.id = 3, .kind = rows::Card::Poll, .answers = {"Yes", "No"}}),
                               rows::card({.id = 4, .kind = rows::Card::Image, .file = "a.jpg"})};
        QTest::newRow("cards") << text(cards) << Reader(convert<WallMessageVO>);
        QTest::newRow("comments") << text(QJsonArray{rows::comment({.id = 5}), rows::comment({.id = 6})})
                                  << Reader(convert<WallCommentVO>);
        QTest::newRow("rooms") << text(QJsonArray{rows::room({.id = 12}), rows::room({.id = 13})})
                               << Reader(convert<RoomVO>);

        const QJsonObject target{{"courseId", "12"}, {"courseKey", "room12"}, {"pushId", "3"},
                                 {"medId", "0"},     {"feedId", "9"},         {"coomKind", "0"},
                                 {"pollId", "0"},    {"groupId", 2}};
        QTest::newRow("android push")
            << text(QJsonObject{{"data", kit::toText(target)}, {"contentText", "Hi"}}) << Reader(readPush);
        QTest::newRow("ios push") << text(
            QJsonObject{{"aps", QJsonObject{{"data", target}, {"alert", "Hi"}}}})
                                  << Reader(readPush);
        QTest::newRow("link") << QByteArray("kamro://open?courseid=12&groupid=2&coursekey=room12#x")
                              << Reader([](const QByteArray &link) {
                                     if (const auto data = InvokeParseUtil::parseInvokeArgumentsNew(link))
                                         data->toString();
                                 });
        // The picture's head, where its EXIF block is, so that every change falls there.
        const QByteArray photo = pictures::jpeg({16, 8}, 6);
        QTest::newRow("exif") << photo.left(4 + (uchar(photo[4]) << 8 | uchar(photo[5])))
                              << Reader(readPicture);
    }

    void readsDamagedInputWithoutACrash()
    {
        QFETCH(QByteArray, good);
        QFETCH(Reader, read);
        const AppFixture app;
        read(good);
        for (const QByteArray &damaged : mutations(good, COUNT))
            read(damaged);
    }
};

KAMRO_TEST(MutationTest)
#include "MutationTest.moc"
