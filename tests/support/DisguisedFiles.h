#pragma once

#include <QList>
#include <QStringEncoder>

namespace test {

// A downloaded file, and whether the phone may hand it to a viewer.
struct Download
{
    const char *what;
    QString name;
    QByteArray content;
    bool isViewable;
};

// Pages, vector pictures, playlists and XML that hide their kind behind padding, a byte-order mark or another
// name, past what a look at a file's first few hundred bytes sees; and text and XML that a viewer shows all
// the same.
inline QList<Download> disguisedDownloads()
{
    const QByteArray declaration = "<?xml version=\"1.0\"?>\n";
    const QByteArray comment = "<!--" + QByteArray(400, '=') + "-->\n";
    const QByteArray blankLines(300, '\n');
    const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    const QByteArray page = "<!DOCTYPE html><html><body><img src=\"https://example.org/seen\"></body></html>";
    const QByteArray vector =
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><image href=\"https://example.org/seen\"/></svg>";
    const QByteArray playlist = "#EXTM3U\nhttps://example.org/seen.mp3\n";
    const QByteArray feed =
        "<rss version=\"2.0\"><channel><link>https://example.org/seen</link></channel></rss>";
    const QByteArray stylesheet =
        "<?xml-stylesheet type=\"text/xsl\" href=\"https://example.org/seen.xsl\"?>\n";
    const QByteArray flatText =
        "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "office:mimetype=\"application/vnd.oasis.opendocument.text\"/>";
    const auto utf16 = [](QStringConverter::Encoding order, const QByteArray &text) {
        return QByteArray(QStringEncoder(order, QStringEncoder::Flag::WriteBom)(QString::fromUtf8(text)));
    };
    return {
        {"an XHTML page behind a long comment", "page.xml",
         declaration + comment
             + "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>"
               "<script>fetch('https://example.org/seen')</script></body></html>",
         false},
        {"a feed with a remote stylesheet", "feed.xml", declaration + stylesheet + feed, false},
        {"a feed named as a flat OpenDocument text", "feed.fodt", declaration + feed, false},
        {"a flat OpenDocument text with a remote stylesheet", "styled.fodt",
         declaration + stylesheet + flatText, false},
        {"a playlist after blank lines named as sound", "radio.mp3", "\n\n" + playlist, false},
        {"a playlist after a byte-order mark named as text", "tune.txt", byteOrderMark + playlist, false},
        {"a SMIL playlist", "show.smil",
         "<smil xmlns=\"http://www.w3.org/ns/SMIL\"><body><audio "
         "src=\"https://example.org/seen.mp3\"/></body></smil>",
         false},
        {"a page after blank lines named as text", "letter.txt", blankLines + page, false},
        {"a page after blank lines without an extension", "index", blankLines + page, false},
        {"a page after more blank lines than are read", "long.txt", QByteArray(100 * 1024, '\n') + page,
         false},
        {"a UTF-16 page named as text", "diary.txt", utf16(QStringConverter::Utf16LE, page), false},
        {"a vector picture behind a long comment named as a PNG", "badge.png", declaration + comment + vector,
         false},
        {"a big-endian UTF-16 vector picture named as a PNG", "stamp.png",
         utf16(QStringConverter::Utf16BE, vector), false},
        {"a text that mentions a tag", "howto.txt", "To start a page, write <html> and then the rest.\n",
         true},
        {"a text after a byte-order mark and blank lines", "list.txt",
         byteOrderMark + "\n\nSeeds for the north beds\n", true},
        {"a flat OpenDocument text", "minutes.fodt", declaration + flatText, true},
    };
}

} // namespace test
