/*
 * Builds a table of sample downloads, each with the verdict expected of code that decides whether
 * a file may be opened, so that the decision is tested on bytes as well as on names. Shared pieces
 * such as a page, a playlist or a script are put together first and then combined with padding,
 * encodings and misleading names. The fixed table is assigned to the list and later entries are
 * appended, so anything added before the assignment would be lost.
 */
#pragma once

#include <QList>
#include <QStringEncoder>

namespace test {

// A downloaded file, and whether the phone may hand it to a viewer.
struct Download
{
    // Describes the case in words; neither the content nor the verdict depends on it.
    QByteArray what;
    // A bare file name, to be put behind a folder's path.
    QString name;
    // Raw bytes, which may hold NULs and need not be valid UTF-8.
    QByteArray content;
    bool isViewable;
};

// Pages, vector pictures, playlists and XML that hide their kind behind padding, a byte-order mark or another
// name, past what a look at a file's first few hundred bytes sees; kinds of text that a player, a client or
// an interpreter takes; and text and XML that a viewer shows all the same, the everyday kinds of text among
// them.
inline QList<Download> disguisedDownloads()
{
    QList<Download> downloads;
    // Each of these is judged once by its name and once, without an extension, by its bytes alone.
    const auto namedAndNot = [&](const QByteArray &what, const QString &name, const QByteArray &content,
                                 bool isViewable) {
        downloads.append({what, name, content, isViewable});
        // Keeps what stands before the first dot, so "long-run.log" becomes "long-run". Both
        // entries share one verdict, so this suits only content that is judged alike with and
        // without its name.
        downloads.append({what + " without an extension", name.section(u'.', 0, 0), content, isViewable});
    };
    const QByteArray declaration = "<?xml version=\"1.0\"?>\n";
    // Filled with "=" because XML allows no "--" inside a comment. Together with the declaration
    // it puts 22 + 408 = 430 bytes before the root element.
    const QByteArray comment = "<!--" + QByteArray(400, '=') + "-->\n";
    const QByteArray blankLines(300, '\n');
    const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    // The image has a remote address, so merely showing this page would contact another machine.
    // The vector picture and the stylesheet below carry such an address too.
    const QByteArray page = "<!DOCTYPE html><html><body><img src=\"https://example.org/seen\"></body></html>";
    const QByteArray vector =
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><image href=\"https://example.org/seen\"/></svg>";
    const QByteArray playlist = "#EXTM3U\nhttps://example.org/seen.mp3\n";
    const QByteArray feed =
        "<rss version=\"2.0\"><channel><link>https://example.org/seen</link></channel></rss>";
    const QByteArray stylesheet =
        "<?xml-stylesheet type=\"text/xsl\" href=\"https://example.org/seen.xsl\"?>\n";
    // The office:mimetype attribute on the root element tells a text document from other XML. The
    // feed named feed.fodt has none and is refused.
    const QByteArray flatText =
        "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "office:mimetype=\"application/vnd.oasis.opendocument.text\"/>";
    const QByteArray session = "v=0\no=- 1 1 IN IP4 203.0.113.9\ns=Garden\nc=IN IP4 203.0.113.9\n";
    const QByteArray videoPointer = "#.download.the.free.Google.Video.Player\nurl:https://example.org/seen\n";
    // PostScript is a program: this one opens a file, so it is refused even under the name of a
    // PDF.
    const QByteArray postScript = "%!PS-Adobe-3.0\n(/etc/passwd) (r) file\n";
    const QByteArray remote = "https://example.org/seen.mp3\n";
    const QByteArray script = "<script>fetch('https://example.org/seen')</script>";
    // Starts with "#", as the playlist does with "#EXTM3U", yet is viewable, so the first
    // character alone must not decide.
    const QByteArray source = "#include <stdio.h>\n\nint main(void)\n{\n    puts(\"hi\");\n}\n";
    // The tags look like markup but name no element of a page, so the lines have to pass as text.
    const QByteArray log = "<INFO> service started\n<INFO> 3 rooms loaded\n<WARN> slow reply\n";
    // The three lines take 63 bytes, so 2000 copies make 126,000.
    const QByteArray longLog = log.repeated(2000);
    // About 90,000 bytes. Code that reads only the beginning never reaches the closing tag and has
    // to judge without seeing the document complete.
    const QByteArray longRecords = "<records>" + QByteArray("<record/>").repeated(10000) + "</records>";
    // In UTF-16 a zero byte stands beside each ASCII letter, so a search for the bytes of "<html"
    // finds nothing until the text is decoded. The byte-order mark tells which order to use.
    const auto utf16 = [](QStringConverter::Encoding order, const QByteArray &text) {
        return QByteArray(QStringEncoder(order, QStringEncoder::Flag::WriteBom)(QString::fromUtf8(text)));
    };
    downloads = {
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
        // Kinds of text that point a player or a client at an address, and scripts, by their own names.
        {"a stream pointer", "stream.sdp", session, false},
        {"a stream pointer without an extension", "stream", session, false},
        {"a video pointer", "clip.gvp", videoPointer, false},
        {"a video pointer without an extension", "clip", videoPointer, false},
        {"a video pointer named as text", "clip.txt", videoPointer, false},
        {"a remote session", "desk.ica", "[WFClient]\nVersion=2\n[ApplicationServers]\nDesk=\n", false},
        {"a download list", "songs.amz", "<?xml version=\"1.0\"?>\n<amz/>", false},
        {"a Visual Basic script", "tidy.vbs", "CreateObject(\"WScript.Shell\").Run \"cmd\"\n", false},
        {"a registry file", "tweak.reg", "REGEDIT4\n[HKEY_CURRENT_USER\\Software]\n", false},
        {"a Tcl script", "tool.tcl", "exec rm -rf ~\n", false},
        {"a PHP script", "page.php", "<?php system('id'); ?>\n", false},
        {"a PHP script named as text", "memo.txt", "<?php system('id'); ?>\n", false},
        {"an ASP page", "page.asp", "<% Response.Write(\"hi\") %>\n", false},
        {"a CoffeeScript", "tool.coffee", "console.log 'hi'\n", false},
        {"a PostScript", "poster.ps", postScript, false},
        {"an encapsulated PostScript", "logo.eps", "%!PS-Adobe-3.0 EPSF-3.0\n", false},
        {"a PostScript named as a PDF", "poster.pdf", postScript, false},
        // Lines that are addresses make a playlist for a player, with a header or without.
        {"a playlist that starts with an entry", "live.mp3", "#EXTINF:-1,Radio\n" + remote, false},
        {"a bare list of addresses named as sound", "live2.mp3", remote + "https://example.org/two.mp3\n",
         false},
        {"a text that starts with an address in angle brackets", "reply.txt",
         "<bob@example.com> wrote:\n> See you at the beds.\n", true},
        {"a text that starts with a key in angle brackets", "keys.txt", "<Ctrl>+C copies, <Ctrl>+V pastes.\n",
         true},
        {"a text that names an address among its words", "where.txt",
         "The plan is at https://example.org/plan today.\n", true},
        {"a page whose first element is a paragraph", "intro", "<p>Welcome<img src=https://example.org/seen>",
         false},
        {"a page whose first element is in capitals", "intro.txt", "<DIV class=x>Welcome</DIV>", false},
        {"well-formed XML of no viewer's type", "data", "<records><record/></records>", false},
        {"a C source named as text", "hello.txt", source, true},
    };
    // Kinds of text that a reader only shows, whatever their lines start with.
    namedAndNot("Markdown notes", "garden.md", "# Garden\n\nSee [the plan](https://example.org/plan).\n",
                true);
    // Plain rows of words, commas and dates, with nothing in the bytes to announce their kind, so
    // they have to pass as text even without the extension.
    namedAndNot("a table", "beds.csv", "bed,crop,sown\nnorth,beans,2026-04-01\nsouth,peas,2026-04-02\n",
                true);
    namedAndNot("a log of tagged lines", "run.log", log, true);
    namedAndNot("a log of tagged lines longer than is read", "long-run.log", longLog, true);
    namedAndNot("a C source", "hello.c", source, true);
    // Starts its lines with "---", "+++" and "@@", none of which may count against it.
    namedAndNot("a patch", "fix.patch",
                "diff --git a/beds b/beds\n--- a/beds\n+++ b/beds\n@@ -1 +1 @@\n-beans\n+peas\n", true);
    // The "-->" between the times would end a comment in markup, but here it is part of the text.
    namedAndNot("subtitles", "film.srt", "1\n00:00:01,000 --> 00:00:03,000\nWelcome to the garden.\n", true);
    // Holds addresses in angle brackets after ordinary header lines, so a "<" further on does not
    // make it a page.
    namedAndNot("a mail saved as text", "mail.txt",
                "From: Ann <ann@example.org>\nTo: Bob <bob@example.com>\nSubject: Beds\n\nSee you there.\n",
                true);
    // Has the same kind of address lines as the refused live2.mp3; the heading before them makes
    // it a text to read.
    namedAndNot("a list of links under a heading", "links.txt",
                "# Links\n\n" + remote + "https://example.org/two\n", true);
    // Markup that a browser renders as a page past whatever comes first, however the file is named.
    namedAndNot("a script after a declaration of no kind", "bang.txt", "<!x>" + script, false);
    // Plain words between the instruction and the script must not make the whole pass as text.
    namedAndNot("a script after a processing instruction and text", "pi.txt", "<?x?>Hello " + script, false);
    namedAndNot("a script after character data", "cdata.txt", "<![CDATA[x]]>" + script, false);
    // Built with a count, since a string literal would end at its first NUL.
    namedAndNot("a page after NULs", "nul.txt", QByteArray(3, '\0') + page, false);
    // The zero-width space takes three bytes in UTF-8 and is not ASCII white space, so skipping
    // blanks alone does not reach the page.
    namedAndNot("a page after a zero-width space", "zero.txt", "\u200B" + page, false);
    namedAndNot("well-formed XML of no viewer's type longer than is read", "records.txt", longRecords, false);
    // Added on its own because the name changes the verdict: the same bytes are viewable as
    // howto.txt in the table above, but not without an extension.
    downloads.append({"a line of text before a tag without an extension", "howto",
                      "To start a page, write <html> and then the rest.\n", false});
    return downloads;
}

} // namespace test
