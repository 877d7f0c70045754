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
        QTest::addColumn<QStringList>("target"); // room id, space id, room key; none without a key

        // Seven digits are cut to the first six, so 1234567 gives 123456, and the key comes out in
        // lower case.
        QTest::newRow("six digits at most, in any case")
            << "kamro://open?CourseID=1234567&GROUPID=7654321&coursekey=Key41"
            << QStringList{"123456", "765432", "key41"};
        // The names are found inside longer words, with no ? or & needed before them.
        QTest::newRow("inside a longer word")
            << "kamro://mycourseid=5/ourgroupid=2/thecoursekey=Key41" << QStringList{"5", "2", "key41"};
        // The ids differ when no digits follow the name: the room id is empty, while the space id
        // is 0.
        QTest::newRow("no digits") << "kamro://open?courseid=a1&groupid=&coursekey=Key41"
                                   << QStringList{"", "0", "key41"};
        // A room id that is missing altogether is "0", not empty as in the row before.
        QTest::newRow("no numbers") << "kamro://open?coursekey=Key41" << QStringList{"0", "0", "key41"};
        // The hyphen belongs to the key, and the & ends it.
        QTest::newRow("the key ends at a mark")
            << "kamro://open?courseKey=Ab-C&groupid=3" << QStringList{"0", "3", "ab-c"};
        QTest::newRow("or runs to the end") << "kamro://open?coursekey=a b" << QStringList{"0", "0", "a b"};
        // The first two finds stop at once, at & and at |, so the search goes on to Key7, which
        // the # ends.
        QTest::newRow("an empty key is passed over")
            << "kamro://coursekey=&coursekey=|x&coursekey=Key7#z" << QStringList{"0", "0", "key7"};
        // A link that names no room, which no load could find.
        QTest::newRow("no names") << "kamro://open" << QStringList{};
        QTest::newRow("no key") << "kamro://open?courseid=12&groupid=2" << QStringList{};
        QTest::newRow("a key with nothing after it") << "kamro://coursekey=" << QStringList{};
        QTest::newRow("a key of marks alone") << "kamro://open?coursekey=&x" << QStringList{};
    }

    void findsTheRoomTheSpaceAndTheKey()
    {
        QFETCH(QString, link);
        QFETCH(QStringList, target);
        const FakeDevice device;

        const auto read = InvokeParseUtil::parseInvokeArgumentsNew(link);
        QCOMPARE(bool(read), !target.isEmpty());
        // The checks below read through the result, which a refused link doesn't have.
        if (!read)
            return;
        QCOMPARE((QStringList{read->courseId(), kit::toText(read->groupId()), read->courseKey()}), target);
        QVERIFY(!read->isCard());
        // The key must stay out of the log. Case is ignored because the link may spell the key
        // with capitals that the parser has lowered.
        QVERIFY(!Log::instance().logText().contains(read->courseKey(), Qt::CaseInsensitive));
    }

    void onlyALinkWithOneSchemeMarkIsRead()
    {
        const FakeDevice device;
        // Exactly one :// is needed: the first three texts have none and the last has two.
        for (const char *text : {"", "courseid=5", "kamro:/courseid=5", "a://b://courseid=5"})
            QVERIFY2(!InvokeParseUtil::parseInvokeArgumentsNew(text), text);
        QCOMPARE(Log::instance().logs().size(), 0);
    }
};

KAMRO_TEST(InvokeParseUtilTest)
#include "InvokeParseUtilTest.moc"
