/*
 * Checks the reading of vCards, first as plain text through the parser and then as a folder of
 * files through the address book. The parser returns one JSON record per usable card. The address
 * book sorts the records and reports them by signal, so that test waits for it. A last test feeds
 * the parser many altered copies of a valid card.
 */
#include "platform/linux/LinuxAddressBook.h"
#include "platform/linux/VCard.h"
#include "support/FakeDevice.h"
#include "support/Mutations.h"

#include <QSignalSpy>

class LinuxAddressBookTest : public QObject
{
    Q_OBJECT

private slots:
    void readsACard_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("photo");
        // A row that leaves out the address or the photo expects an empty text for it.
        const auto row = [](const char *tag, const QByteArray &lines, const QString &name,
                            const QString &email = {}, const QString &photo = {}) {
            QTest::newRow(tag) << lines << name << email << photo;
        };

        // A line that starts with a space continues the one before. The break and that space drop
        // out, so "B" and "en" join to "Ben", and the escaped comma becomes a plain one.
        row("folded and escaped", "FN:Carter\\, B\r\n en\r\nEMAIL:ben@example.org", "Carter, Ben",
            "ben@example.org");
        // Property names are read in any case. The family name comes first in the card but last in
        // the result.
        row("structured name", "n:Rossi;Elena;;;", "Elena Rossi");
        row("only an address", "item1.EMAIL;type=INTERNET:a@example.org", "a@example.org", "a@example.org");
        // The preferred address wins although it comes second.
        row("preferred address", "FN:A\nEMAIL:a@example.org\nEMAIL;TYPE=WORK,pref:b@example.org", "A",
            "b@example.org");
        // The soft line break falls between the two bytes of one letter, so the lines have to be
        // joined before the bytes are decoded as UTF-8.
        row("quoted-printable", "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=D7=99=D7=\n=A2=D7=9C", "יעל");
        // The folded data is joined again and becomes a data address without a media type.
        row("inline photo", "FN:A\nPHOTO;ENCODING=b;TYPE=PNG:AAAA\n BBBB", "A", {}, "data:;base64,AAAABBBB");
        row("linked photo", "FN:A\nPHOTO;VALUE=uri:http://example.org/a.png", "A", {},
            "http://example.org/a.png");
    }

    void readsACard()
    {
        QFETCH(QByteArray, lines);
        const QList<QJsonObject> records =
            platform::parseVCards("BEGIN:VCARD\r\n" + lines + "\r\nEND:VCARD\r\n");
        QCOMPARE(records.size(), 1);
        QTEST(records[0]["compositename"].toString(), "name");
        QTEST(records[0]["email"].toString(), "email");
        QTEST(records[0]["photoUrl"].toString(), "photo");
    }

    void listsTheFolderByNameAndPassesOverWhatIsDamaged()
    {
        const FakeDevice device;
        const QTemporaryDir folder;
        // "Cut short" has no end before the next card begins, so it is dropped and "ben" after it
        // is still read. The second file gives its length, 13, because the zero byte would end a
        // plain C string. The empty card and the file with another suffix add no contact.
        const QMap<QString, QByteArray> files{
            {"a.vcf",
             "BEGIN:VCARD\nFN:Zoe\nEND:VCARD\nBEGIN:VCARD\nFN:Cut short\nBEGIN:VCARD\nFN:ben\nEND:VCARD"},
            {"b.vcf", QByteArray("\xFF\0:\nEND:VCARD", 13)},
            {"c.vcf", "BEGIN:VCARD\nFN:Ana\nEND:VCARD\nBEGIN:VCARD\nEND:VCARD"},
            {"notes.txt", "BEGIN:VCARD\nFN:No contact\nEND:VCARD"}};
        for (const auto [name, content] : files.asKeyValueRange()) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file is closed at the end of each pass, so its content is on disk before the
            // book reads it.
            file.write(content);
        }

        platform::LinuxAddressBook book;
        QSignalSpy updated(&book, &platform::IAddressBook::contactsUpdated);
        // The variable is set only around the call, so the folder has to be looked up within it,
        // even if the result comes later.
        qputenv("KAMRO_CONTACTS_DIR", folder.path().toUtf8());
        book.checkContacts(2);
        qunsetenv("KAMRO_CONTACTS_DIR");
        QVERIFY(test::waitUntil([&] { return !updated.isEmpty(); }));

        QStringList names;
        for (const QJsonValue record : updated[0][0].toJsonArray())
            names << record["compositename"].toString();
        // Sorted across the files and without regard to case, which puts "ben" before "Zoe".
        QCOMPARE(names, (QStringList{"Ana", "ben", "Zoe"}));
    }

    void readsDamagedCardsWithoutACrash()
    {
        const QByteArray good =
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN;CHARSET=UTF-8:\xd7\x93\xd7\xa0\xd7\x94 Levi\r\n"
            "N:Levi;Dana;;;\r\nEMAIL;TYPE=work:dana@example.org\r\n"
            "TEL;TYPE=cell:+972 50 000 0000\r\nNOTE:folded\r\n  line\r\nEND:VCARD\r\n";
        // The altered cards may give any number of records, even none. What holds is that each
        // record has a name field.
        for (const QByteArray &damaged : mutations(good, 400))
            for (const QJsonObject &record : platform::parseVCards(damaged))
                QVERIFY(record.contains("compositename"));
    }
};

KAMRO_TEST(LinuxAddressBookTest)
#include "LinuxAddressBookTest.moc"
