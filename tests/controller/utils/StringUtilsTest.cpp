/*
 * Checks the text helpers for placeholders, extensions, line breaks, blank texts and file sizes,
 * with plain values and no fixture.
 */
#include "controller/utils/StringUtils.h"

#include "model/vo/FileVO.h"
#include "support/Test.h"

class StringUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    void neverTakesAValueForAPlaceholder()
    {
        // The first value is itself {1}, which a second pass over the result would turn into b.
        // {2} has no value and stays as written.
        QCOMPARE(StringUtils::substitute("{1}/{0}/{0}/{2}", {"{1}", "b"}), "b/{1}/{1}/{2}");
    }

    void findsTheExtension()
    {
        QCOMPARE(StringUtils::getFileExtension("a.tar.GZ"), "gz");
        QCOMPARE(StringUtils::getFileExtension("a.GZ", false), "GZ");
        QVERIFY(StringUtils::getFileExtension("a").isNull());
    }

    void writesEveryLineBreakAlike()
    {
        // A lone CR, a lone LF and a CR LF pair are one break each, so \r\n\n gives two. Blanks
        // and breaks at the ends are cut.
        QCOMPARE(StringUtils::escapeCarriageReturn(" \na\rb\nc\r\n\nd\r\n "), "a\r\nb\r\nc\r\n\r\nd");
    }

    void aTextOfWhatDrawsNothingIsBlank()
    {
        // A failure prints the bytes in hex, as the text itself would show nothing.
        for (const QString text : {"", " \t\n", "\u00A0\u3000\u2003", "\u200B\u200D\u2060\uFEFF\u00AD",
                                   "\u3164", "\u115F\u1160\uFFA0", "\u2800\u2800", "\uFE0F \u034F"})
            QVERIFY2(StringUtils::isBlank(text), qPrintable(text.toUtf8().toHex(' ')));
        // One visible character is enough, even behind an invisible one.
        for (const QString text : {"a", "  .", "\u200B\u05D0", "\u2801", "\U0001F331", "\u3164\uAC00", "_",
                                   // newer than the character tables that the client was built with
                                   "\U0001FAE8", "\U0001FABF"})
            QVERIFY2(!StringUtils::isBlank(text), qPrintable(text));
    }

    void cardsAndUploadsShowSizesInTheirOwnSteps()
    {
        // Cards divide by 1024 and stop at mb: 1,000,000 / 1024 = 976.6. Uploads divide by 1000
        // and go on to GB, but 1,000,000 bytes still count as KB, hence 1000.0 KB.
        const std::tuple<double, QString, QString> sizes[] = {{0, "0.0 kb", "0.0 KB"},
                                                              {1536, "1.5 kb", "1.5 KB"},
                                                              {1'000'000, "976.6 kb", "1000.0 KB"},
                                                              {1'048'576, "1.0 mb", "1.0 MB"},
                                                              {2.5e9, "2384.2 mb", "2.5 GB"}};

        for (const auto &[bytes, onCard, inQueue] : sizes) {
            QCOMPARE(StringUtils::getFileSizeString(bytes), onCard);
            QCOMPARE(FileVO::formatFileSize(bytes), inQueue);
        }
    }
};

KAMRO_TEST(StringUtilsTest)
#include "StringUtilsTest.moc"
