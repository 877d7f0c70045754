/*
 * Checks how typed text becomes rich text: markup is escaped, web addresses become anchors and
 * emoji become image tags. KAMRO_EMOJI_URL, read when a text is converted, chooses between two
 * sets of emoji rules. With a host, variation selectors are left out of picture names; without
 * one, a picture is named by its whole sequence. The variable is shared by all tests of the class,
 * so the test that unsets it has to set it again.
 */
#include "controller/helper/LinkTextConverter.h"

#include "support/Test.h"

namespace {

// The code is the characters' hexadecimal code points, joined by hyphens, as in 1f1fa-1f1f8. The
// size of 36 is what the converter uses when the caller gives none.
QString picture(const QString &code)
{
    return QString("<img src=\"emoji:%1\" width=\"36\" height=\"36\" align=\"middle\">").arg(code);
}

// Inserts both parts as they are, so the caller passes them already escaped. The two-argument
// arg() fills both places in one pass, so a percent sign in the target cannot be taken for a place
// marker.
QString anchor(const QString &target, const QString &text)
{
    return QString("<a href=\"%1\"><font color=\"#0000FF\">%2</font></a>").arg(target, text);
}

// As the converter hands out every text that is not empty, so that its blanks show as typed.
QString asTyped(const QString &markup)
{
    return "<span style=\"white-space: pre-wrap\">" + markup + "</span>";
}

// Takes whole code points, because a character such as U+1F1E9 needs two UTF-16 units in a
// QString.
QString fromCodePoints(std::initializer_list<char32_t> codePoints)
{
    return QString::fromUcs4(std::data(codePoints), qsizetype(codePoints.size()));
}

} // namespace

class LinkTextConverterTest : public QObject
{
    Q_OBJECT

private slots:
    // The rules of the emoji set's pictures hold where a host of them is set.
    void initTestCase() { qputenv("KAMRO_EMOJI_URL", "http://emoji.example/"); }
    void cleanupTestCase() { qunsetenv("KAMRO_EMOJI_URL"); }

    void convertsTextAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("markup");

        QTest::newRow("empty") << ""
                               << "";
        // The typed entity is escaped once more, so the reader sees the five characters of &amp;
        // and not a lone ampersand.
        QTest::newRow("markup shows as typed") << "<b>&amp;</b> \"x\""
                                               << "&lt;b&gt;&amp;amp;&lt;/b&gt; &quot;x&quot;";
        // A carriage return with a line feed is one break, and a lone carriage return counts as a
        // break too.
        QTest::newRow("line breaks") << "a\r\nb\nc\rd"
                                     << "a\nb\nc\nd";
        QTest::newRow("outside the basic plane")
            << fromCodePoints({'a', 0x1F1E9, 'b'}) << "a" + picture("1f1e9") + "b";
        QTest::newRow("single unit") << "\u00A9 \u2702" << picture("a9") + " " + picture("2702");
        QTest::newRow("a flag") << fromCodePoints({0x1F1FA, 0x1F1F8}) << picture("1f1fa-1f1f8");
        // Under these rules two regional indicators join only if they form a known flag; this pair
        // gives two pictures.
        QTest::newRow("not a flag") << fromCodePoints({0x1F1FA, 0x1F1E9})
                                    << picture("1f1fa") + picture("1f1e9");
        QTest::newRow("keycap") << "1\u20E3" << picture("31-20e3");
        // The selector between the digit and the keycap mark is dropped from the name, so both
        // ways of typing a keycap lead to the same picture.
        QTest::newRow("keycap as typed") << "x 1\uFE0F\u20E3!"
                                         << "x " + picture("31-20e3") + "!";
        QTest::newRow("text selector") << "\u26A0\uFE0E" << picture("26a0");
        // The emoji selector turns even a plain letter into a picture: 78 is the code of "x",
        // while the "a" before it stays text.
        QTest::newRow("emoji selector") << "ax\uFE0F"
                                        << "a" + picture("78");
        QTest::newRow("selector after a picture") << "\u2702\uFE0F" << picture("2702");
        // The target gets a scheme and a host in small letters. The path keeps its case, since
        // servers may tell the cases apart, and the shown text stays as typed.
        QTest::newRow("www") << "see www.Kamro.App/Some/Path"
                             << "see " + anchor("http://www.kamro.app/Some/Path", "www.Kamro.App/Some/Path");
        QTest::newRow("scheme in capitals")
            << "HTTPS://A.B:8080" << anchor("https://a.b:8080", "HTTPS://A.B:8080");
        QTest::newRow("single name") << "http://localhost"
                                     << "http://localhost";
        // An address is not linked directly after a bracket; the rows below show that it is after
        // a line break or a picture.
        QTest::newRow("after a bracket") << "(www.a.b)"
                                         << "(www.a.b)";
        // A dot after the bare host ends the sentence and stays outside the link, but once a path
        // has begun, as in the next row, the dot belongs to it.
        QTest::newRow("end of a sentence") << "www.a.b." << anchor("http://www.a.b", "www.a.b") + ".";
        QTest::newRow("path takes the dot") << "www.a.b/c." << anchor("http://www.a.b/c.", "www.a.b/c.");
        QTest::newRow("after a line break") << "x\nwww.a.b"
                                            << "x\n" + anchor("http://www.a.b", "www.a.b");
        QTest::newRow("after a picture")
            << "\u2702www.a.b" << picture("2702") + anchor("http://www.a.b", "www.a.b");
        // A quote ends the address, so the target cannot run beyond its href attribute; what
        // follows is escaped as ordinary text.
        QTest::newRow("no quote in a link")
            << "http://a.b/\"onclick=x" << anchor("http://a.b/", "http://a.b/") + "&quot;onclick=x";
        QTest::newRow("an ampersand in a link")
            << "http://a.b/?x=1&y=2" << anchor("http://a.b/?x=1&amp;y=2", "http://a.b/?x=1&amp;y=2");
        QTest::newRow("no tag in a link")
            << "http://a.b/<img>" << anchor("http://a.b/", "http://a.b/") + "&lt;img&gt;";
        // A selector or keycap mark acts on the character before it, but must not draw a line
        // break into a picture: the break stays, the selector goes, and the mark stands alone.
        QTest::newRow("selector after a line break") << "a\n\uFE0Fb"
                                                     << "a\nb";
        QTest::newRow("keycap mark after a line break") << "a\r\n\u20E3"
                                                        << "a\n" + picture("20e3");
        QTest::newRow("keycap as typed after a line break") << "a\n\uFE0F\u20E3"
                                                            << "a\n" + picture("20e3");
    }

    void convertsTextAsTyped()
    {
        QFETCH(QString, text);
        QFETCH(QString, markup);
        // Empty text stays empty, without the span around it.
        QCOMPARE(LinkTextConverter::getHtmlString(text), text.isEmpty() ? markup : asTyped(markup));
    }

    // Without a host, the emoji font draws the pictures: each sequence that it draws as one is one picture,
    // named by all its characters, and what has a text form by default stays text.
    void withoutAHostEachSequenceIsOnePicture_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("markup");

        QTest::newRow("an emoji, twice")
            << fromCodePoints({0x1F600, 0x1F600}) << picture("1f600") + picture("1f600");
        QTest::newRow("text symbols")
            << QString::fromUtf8("a✂ ✓ ™ © ® ♥ ↔ ❤") << QString::fromUtf8("a✂ ✓ ™ © ® ♥ ↔ ❤");
        // The selector makes the first heart a picture and is part of its name; the second heart
        // has none and keeps its text form.
        QTest::newRow("the emoji selector") << "\u2764\uFE0F\u2764" << picture("2764-fe0f") + "\u2764";
        QTest::newRow("a keycap as typed") << "x 1\uFE0F\u20E3!"
                                           << "x " + picture("31-fe0f-20e3") + "!";
        // No list of known flags applies here: any two regional indicators make one picture.
        QTest::newRow("any flag") << fromCodePoints({0x1F1EE, 0x1F1F1}) << picture("1f1ee-1f1f1");
        // The indicators are paired from the left, so four in a row are two flags, and the emoji
        // before them does not shift the pairs.
        QTest::newRow("flags after an emoji")
            << fromCodePoints({0x1F600, 0x1F1FA, 0x1F1E6, 0x1F1FA, 0x1F1F8})
            << picture("1f600") + picture("1f1fa-1f1e6") + picture("1f1fa-1f1f8");
        QTest::newRow("a skin tone") << fromCodePoints({0x1F44D, 0x1F3FD}) << picture("1f44d-1f3fd");
        QTest::newRow("a family") << fromCodePoints({0x1F468, 0x200D, 0x1F469, 0x200D, 0x1F467})
                                  << picture("1f468-200d-1f469-200d-1f467");
        QTest::newRow("a selector after a line break") << "a\n\uFE0Fb"
                                                       << "a\n\uFE0Fb";
        QTest::newRow("a link after an emoji") << fromCodePoints({0x1F600}) + "www.a.b"
                                               << picture("1f600") + anchor("http://www.a.b", "www.a.b");
    }

    void withoutAHostEachSequenceIsOnePicture()
    {
        QFETCH(QString, text);
        QFETCH(QString, markup);
        qunsetenv("KAMRO_EMOJI_URL");
        const QString converted = LinkTextConverter::getHtmlString(text);
        // Set again before the comparison, because a failing QCOMPARE returns at once and would
        // leave the variable unset for the tests that follow.
        qputenv("KAMRO_EMOJI_URL", "http://emoji.example/");
        QCOMPARE(converted, asTyped(markup));
    }

    void picturesTakeTheSizeOfTheirText()
    {
        QCOMPARE(LinkTextConverter::getHtmlString("\u00A9", 15),
                 asTyped("<img src=\"emoji:a9\" width=\"15\" height=\"15\" align=\"middle\">"));
    }

    void opensOnlyTheWebsSchemes()
    {
        for (const QString address : {"javascript:alert(1)", "file:///etc/passwd", "kamro://open", ""})
            QVERIFY2(!LinkTextConverter::openLink(address), qPrintable(address));
    }
};

KAMRO_TEST(LinkTextConverterTest)
#include "LinkTextConverterTest.moc"
