/*
 * Checks how JSON rows become value objects and how those objects are cloned, synchronized and
 * written back. LeafVO and SampleVO declare their fields through macros, and sample() parses a row
 * and has TransformerUtil fill a SampleVO from it. The table test reads the field back by name as
 * text, so one test body serves every field type. The other tests cover nested objects, broken
 * input, and which fields survive a copy.
 */
#include "kit/reflections/BaseVO.h"
#include "kit/reflections/W3CDate.h"
#include "support/FakeDevice.h"

using namespace kit;

class LeafVO : public BaseVO
{
    Q_OBJECT
    KIT_FIELD(QString, label, setLabel)

public:
    // The type is chosen for each source object. One with the member "refused" answers with the
    // base class, and the list test expects such an entry to be left out.
    const QMetaObject &getItemType(const QJsonObject &source) const override
    {
        return source.contains("refused") ? BaseVO::staticMetaObject : staticMetaObject;
    }
};

// Pairs each kind of field with the rule that the rows below try out: a remote name, defaults, an
// initializer, and fields that are transient or ignored. The leaf is marked as serialized, so it
// arrives as JSON text inside the row and not as an object.
class SampleVO : public BaseVO
{
    Q_OBJECT
    KIT_WIRE_FIELD("WireName", QString, text, setText)
    KIT_FIELD(double, number, setNumber, UNSET)
    KIT_FIELD(int, whole, setWhole)
    KIT_FIELD(bool, flag, setFlag)
    KIT_FIELD(QDateTime, date, setDate)
    KIT_FIELD(QString, kind, setKind)
    KIT_DEFAULT(kind, "plain")
    KIT_FIELD(double, limit, setLimit)
    KIT_DEFAULT(limit, "7")
    KIT_FIELD(int, rank, setRank)
    KIT_DEFAULT(rank, "3")
    KIT_FIELD(int, members, setMembers)
    KIT_INITIALIZER(members, countMembers)
    KIT_TRANSIENT_FIELD(int, passing, setPassing)
    KIT_FIELD(int, ignored, setIgnored)
    KIT_IGNORED(ignored)
    KIT_OBJECT_FIELD(LeafVO, leaf, setLeaf)
    KIT_SERIALIZED(leaf)
    KIT_LIST_FIELD(LeafVO, leaves)

public:
    // Gets the whole row instead of the field's own value: {'members':9,'other':1} has two
    // members, so the field becomes 2 and the 9 is not used.
    Q_INVOKABLE int countMembers(const QJsonObject &row) const { return int(row.size()); }
};

class TransformerUtilTest : public QObject
{
    Q_OBJECT

    static std::shared_ptr<SampleVO> sample(const QByteArray &json)
    {
        // Every apostrophe becomes a double quote, which keeps the rows readable but means that no
        // value can contain an apostrophe. A row that is JSON null gives a null pointer.
        return TransformerUtil::create<SampleVO>(parseJson(QByteArray(json).replace('\'', '"')));
    }

private slots:
    void fillsAField_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");

        // The next four rows each drop the name that won before, which proves the order of the
        // lookup: WireName, wirename, text, Text.
        QTest::newRow("remote name first") << "{'Text':'d','text':'c','wirename':'b','WireName':'a'}"
                                           << "text"
                                           << "a";
        QTest::newRow("then in lower case") << "{'Text':'d','text':'c','wirename':'b'}"
                                            << "text"
                                            << "b";
        QTest::newRow("then its own name") << "{'Text':'d','text':'c'}"
                                           << "text"
                                           << "c";
        QTest::newRow("then capitalised") << "{'Text':'d'}"
                                          << "text"
                                          << "d";
        QTest::newRow("number as text") << "{'text':123456789012}"
                                        << "text"
                                        << "123456789012";
        QTest::newRow("text as number") << "{'number':' 1.5e1 '}"
                                        << "number"
                                        << "15";
        // An explicit null turns into 0, while a missing member leaves the field at UNSET, which
        // the next row sees as nan.
        QTest::newRow("null as number") << "{'number':null}"
                                        << "number"
                                        << "0";
        QTest::newRow("absent stays") << "{}"
                                      << "number"
                                      << "nan";
        // The fraction is dropped first, and 4294967295 is 2^32 - 1, which as a signed 32-bit
        // number is -1.
        QTest::newRow("wraps") << "{'whole':4294967295.9}"
                               << "whole"
                               << "-1";
        // A double this large is a multiple of 2^32, so wrapping leaves 0.
        QTest::newRow("huge") << "{'whole':1e300}"
                              << "whole"
                              << "0";
        // A text that is not empty counts as true, whatever it says.
        QTest::newRow("the text false") << "{'flag':'false'}"
                                        << "flag"
                                        << "true";
        QTest::newRow("default when absent") << "{}"
                                             << "kind"
                                             << "plain";
        QTest::newRow("default when empty") << "{'kind':''}"
                                            << "kind"
                                            << "plain";
        // The text gives NaN, which counts as no value for a double; the null of the next row
        // gives 0, which counts as one.
        QTest::newRow("default when NaN") << "{'limit':'x'}"
                                          << "limit"
                                          << "7";
        QTest::newRow("but not when null") << "{'limit':null}"
                                           << "limit"
                                           << "0";
        QTest::newRow("a number keeps a text default away") << "{'kind':5}"
                                                            << "kind"
                                                            << "5";
        // An int field has no NaN, so a 0 stands for no value and brings in the default. A real
        // zero therefore cannot be kept in a whole field that has a default.
        QTest::newRow("default for a whole zero") << "{'rank':'0'}"
                                                  << "rank"
                                                  << "3";
        QTest::newRow("default for a whole NaN") << "{'rank':'x'}"
                                                 << "rank"
                                                 << "3";
        QTest::newRow("but not for a whole one") << "{'rank':'1'}"
                                                 << "rank"
                                                 << "1";
        QTest::newRow("initializer") << "{'members':9,'other':1}"
                                     << "members"
                                     << "2";
        QTest::newRow("transient") << "{'passing':1}"
                                   << "passing"
                                   << "0";
        QTest::newRow("ignored") << "{'ignored':1}"
                                 << "ignored"
                                 << "0";
        // Without a zone the time is taken as UTC, and digits beyond the milliseconds are cut:
        // .1234567 becomes .123.
        QTest::newRow("date without a zone") << "{'Date':'2016-03-03T09:41:00.1234567'}"
                                             << "date"
                                             << "2016-03-03T09:41:00.123Z";
        // Seconds may be missing, and the offset is kept instead of being converted to UTC.
        QTest::newRow("date with one") << "{'date':'2016-03-03T09:41-02:00'}"
                                       << "date"
                                       << "2016-03-03T09:41:00.000-02:00";
        QTest::newRow("a month") << "{'date':'2016-03'}"
                                 << "date"
                                 << "2016-03-01T00:00:00.000Z";
        // An unreadable date leaves an invalid QDateTime, whose text is empty.
        QTest::newRow("no date") << "{'date':'soon'}"
                                 << "date"
                                 << "";
    }

    void fillsAField()
    {
        QFETCH(QString, row);
        QFETCH(QString, field);
        const FakeDevice device;
        // Has to be set before sample() converts the row, as the date rows rely on this parser.
        TransformerUtil::setDateParseFunction(parseW3CDate);

        QTEST(sample(row.toUtf8())->property(qPrintable(field)).toString(), "value");
    }

    void buildsNestedObjectsAndLeavesOutWhatIsNone()
    {
        const FakeDevice device;

        // Of the five entries the null, the 5 and the refused object are left out, and the rest
        // keep their order, so the label 2 ends at index 1.
        const auto item = sample(
            R"({'leaf':'{\'label\':\'in text\'}','leaves':[{'label':1},null,5,{'refused':1},{'label':2}]})");

        QCOMPARE(item->leaf()->label(), "in text");
        QCOMPARE(item->leaves().count(), 2);
        QCOMPARE(item->leaves().at(1)->label(), "2");
        QVERIFY(!sample("null"));
        // Broken JSON inside a serialized field throws; it does not just leave the leaf empty.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, sample("{'leaf':'{'}"));
    }

    void clonesDeeplyAndSynchronizesShallowly()
    {
        const FakeDevice device;
        const auto original = sample(
            "{'text':'a','leaf':{'label':'b'},'leaves':[{'label':'c'}],'date':'2016-03-03T09:41:00Z'}");
        // Set by hand, because a row fills neither of these fields.
        original->setPassing(1);
        original->setIgnored(1);

        const auto clone = BaseVO::clone(*original);
        const auto synchronized = std::make_shared<SampleVO>();
        synchronized->synchronizeWith(*original);

        QCOMPARE(TransformerUtil::toJson(*clone), TransformerUtil::toJson(*original));
        QVERIFY(clone->leaf() != original->leaf() && clone->leaves().at(0) != original->leaves().at(0));
        // Synchronizing shares the nested object, so a later change to the leaf shows in both; a
        // clone has a leaf of its own.
        QCOMPARE(synchronized->leaf(), original->leaf());
        // A clone carries the transient field over but not the ignored one. The JSON of both is
        // equal all the same, so the ignored field is not written.
        QVERIFY(clone->passing() == 1 && clone->ignored() == 0);

        const auto readBack = TransformerUtil::create<SampleVO>(TransformerUtil::toJson(*original));
        QCOMPARE(readBack->date(), original->date());
        // The number was never given, and it must come back from JSON as unset, not as 0.
        QVERIFY(std::isnan(readBack->number()));
    }
};

KAMRO_TEST(TransformerUtilTest)
#include "TransformerUtilTest.moc"
