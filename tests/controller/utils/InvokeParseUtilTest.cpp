#include "controller/utils/InvokeParseUtil.h"
#include "controller/utils/logger/Log.h"
#include "model/vo/InvokeDataVO.h"
#include "support/FakeDevice.h"

class InvokeParseUtilTest : public QObject
{
    Q_OBJECT

private slots:
    void findsTheRoomTheSpaceAndTheKey_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("target"); // room id, space id, room key

        QTest::newRow("six digits at most, in any case")
            << "kamro://open?CourseID=1234567&GROUPID=7654321" << QStringList{"123456", "765432", ""};
        QTest::newRow("inside a longer word")
            << "kamro://mycourseid=5/ourgroupid=2" << QStringList{"5", "2", ""};
        QTest::newRow("no digits") << "kamro://open?courseid=a1&groupid=" << QStringList{"", "0", ""};
        QTest::newRow("no names") << "kamro://open" << QStringList{"0", "0", ""};
        QTest::newRow("the key ends at a mark")
            << "kamro://open?courseKey=Ab-C&groupid=3" << QStringList{"0", "3", "ab-c"};
        QTest::newRow("or runs to the end") << "kamro://open?coursekey=a b" << QStringList{"0", "0", "a b"};
        QTest::newRow("an empty key is passed over")
            << "kamro://coursekey=&coursekey=|x&coursekey=Key7#z" << QStringList{"0", "0", "key7"};
        QTest::newRow("a key with nothing after it") << "kamro://coursekey=" << QStringList{"0", "0", ""};
    }

    void findsTheRoomTheSpaceAndTheKey()
    {
        QFETCH(QString, link);
        const FakeDevice device;

        const auto target = InvokeParseUtil::parseInvokeArgumentsNew(link);
        QVERIFY(target);
        QTEST((QStringList{target->courseId(), kit::toText(target->groupId()), target->courseKey()}),
              "target");
        QVERIFY(!target->isCard());
        if (!target->courseKey().isEmpty())
            QVERIFY(!Log::instance().logText().contains(target->courseKey(), Qt::CaseInsensitive));
    }

    void onlyALinkWithOneSchemeMarkIsRead()
    {
        const FakeDevice device;
        for (const char *text : {"", "courseid=5", "kamro:/courseid=5", "a://b://courseid=5"})
            QVERIFY2(!InvokeParseUtil::parseInvokeArgumentsNew(text), text);
        QCOMPARE(Log::instance().logs().size(), 0);
    }
};

KAMRO_TEST(InvokeParseUtilTest)
#include "InvokeParseUtilTest.moc"
