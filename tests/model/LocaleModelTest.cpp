/*
 * Feeds short property texts to the shared locale table and reads them back through localeText and
 * the typed getters. Each test makes a FakeDevice before it touches the table, and the rows that
 * expect an empty text rely on no a.b being left from the row before.
 */
#include "model/model/LocaleModel.h"

#include "support/FakeDevice.h"
#include "support/Test.h"

class LocaleModelTest : public QObject
{
    Q_OBJECT

private slots:
    void readsAnEntry_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");

        QTest::newRow("value holds =") << " \ta.b=x=y"
                                       << "x=y";
        QTest::newRow("blank belongs to the key") << "a.b = x"
                                                  << "";
        QTest::newRow("comment") << "#a.b=x"
                                 << "";
        // A lone carriage return ends a line too, so a.b is read as 1 and then 2, while a-b is a
        // different key and leaves it alone.
        QTest::newRow("later entry wins") << "a.b=1\ra.b=2\n\ra-b=3"
                                          << "2";
        QTest::newRow("continued") << "a.b=one\\\r\n two"
                                   << "one\n two";
        QTest::newRow("not continued") << "a.b=one\\\ntwo"
                                       << "one\\";
        QTest::newRow("line-break mark") << "a.b=one\\ntwo"
                                         << "one\ntwo";
        // The arguments are {1} and y. The {1} put in for {0} is not filled in again, and {2} has
        // no argument and stays.
        QTest::newRow("placeholders") << "a.b={1} {0}{0} {2}"
                                      << "y {1}{1} {2}";
    }

    void readsAnEntry()
    {
        QFETCH(QString, file);
        const FakeDevice device;

        LocaleModel::instance().parseProperties(file);

        QTEST(localeText("a.b", {"{1}", "y"}), "text");
    }

    void laterFilesAddToTheTable()
    {
        const FakeDevice device;
        LocaleModel &locale = LocaleModel::instance();

        locale.parseProperties("n.hex=0x1F\nn.cut=1");
        locale.parseProperties("n.cut=-7.9\nword=abc");

        QCOMPARE(locale.getInt("n.hex"), 31);
        // The fraction is dropped toward zero, so -7.9 gives -7 and not -8.
        QCOMPARE(locale.getInt("n.cut"), -7);
        QCOMPARE(locale.getInt("word"), 0);
        QCOMPARE(locale.getUpperString("word"), "ABC");
        QCOMPARE(locale.getStringOrDefault("absent", "fallback"), "fallback");
        QCOMPARE(locale.getKeysByPrefix("n.h"), QStringList{"ex"});
    }
};

KAMRO_TEST(LocaleModelTest)
#include "LocaleModelTest.moc"
