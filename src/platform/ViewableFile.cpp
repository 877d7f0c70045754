#include "platform/ViewableFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>

namespace platform {

namespace {

// Padding is looked past to the first mark or element, and a file that shows neither within this much is
// kept: browsers and the desktop sniff a few KiB at most, and no file that a viewer shows starts with more
// padding.
constexpr qint64 headSize = 64 * 1024;

// Markup whose root belongs to no page is read on to this much at most to tell XML, at some 35 ms a
// MiB. A document still open here is taken for text: a viewer that renders XML gets it only by a name or a
// declaration of XML, and those are judged apart.
constexpr qint64 xmlSize = 2 * 1024 * 1024;

bool isAny(const QMimeType &type, std::initializer_list<const char *> names)
{
    return std::ranges::any_of(names, [&](const char *name) { return type.inherits(name); });
}

// Programs, scripts (their types descend from the executable one), desktop entries, installers and packages,
// and PostScript, a program that its viewer runs.
bool runs(const QMimeType &type)
{
    return isAny(type, {"application/x-executable", "application/x-sharedlib", "application/x-object",
                        "application/x-desktop", "application/x-ms-dos-executable", "application/x-msi",
                        "application/postscript", "application/x-java-archive", "application/x-java",
                        "application/x-java-jnlp-file", "application/vnd.debian.binary-package",
                        "application/x-rpm", "application/vnd.flatpak", "application/vnd.flatpak.ref",
                        "application/vnd.flatpak.repo"});
}

// Pages and vector pictures, which a browser opens and whose scripts and links it follows, playlists and
// download lists, whose addresses a player or a downloader fetches, and office files with macros: opening one
// may run something or reach the network, which tells the sender that it was read, and from where.
bool reaches(const QMimeType &type)
{
    // The registry marks every macro-enabled office type so in its name.
    return type.name().contains(".macroEnabled.", Qt::CaseInsensitive)
           || isAny(type, {"text/html", "application/xhtml+xml", "image/svg+xml", "image/svg+xml-compressed",
                           "audio/x-mpegurl", "application/vnd.apple.mpegurl", "video/vnd.mpegurl",
                           "audio/x-scpls", "application/xspf+xml", "audio/x-ms-asx",
                           "application/vnd.ms-wpl", "application/ram", "application/x-quicktime-media-link",
                           "text/x-mrml", "audio/x-iriver-pla", "application/smil+xml", "audio/x-amzxml"});
}

bool isOfFamily(const QMimeType &type, std::initializer_list<QStringView> families)
{
    return std::ranges::any_of(families, [&](QStringView family) {
        return type.name().startsWith(family)
               || std::ranges::any_of(type.allAncestors(),
                                      [&](const QString &name) { return name.startsWith(family); });
    });
}

bool isPlayed(const QMimeType &type)
{
    return isOfFamily(type, {u"audio/", u"video/"});
}

// The kinds of text that their viewer only shows: notes, tables, logs, patches, subtitles, mail, and the
// source of compiled languages, which no interpreter takes. The other kinds of text are scripts, markup, or
// pointers to a stream, a session or a download that the desktop hands to what connects to them, runs or
// imports them, so each kind here is named by itself, and not with the kinds below it.
bool isReadText(const QMimeType &type)
{
    static const QSet<QString> names{
        // notes, tables and logs
        "text/plain", "text/markdown", "text/x-readme", "text/x-changelog", "text/x-authors",
        "text/x-copying", "text/x-credits", "text/x-install", "text/csv", "text/tab-separated-values",
        "text/x-log",
        // patches, subtitles and mail
        "text/x-patch", "application/x-subrip", "text/vtt", "text/x-ssa", "text/x-microdvd",
        "text/x-subviewer", "text/x-mpsub", "text/x-mpl2", "message/rfc822",
        // sources
        "text/x-csrc", "text/x-chdr", "text/x-c++src", "text/x-c++hdr", "text/x-objcsrc", "text/x-java",
        "text/x-csharp", "text/x-go", "text/rust", "text/x-pascal", "text/x-fortran", "text/x-adasrc",
        "text/x-dsrc", "text/x-vala", "text/x-kotlin"};
    return names.contains(type.name());
}

bool isShown(const QMimeType &type)
{
    return isOfFamily(type, {u"image/", u"audio/", u"video/", u"application/vnd.oasis.opendocument.",
                             u"application/vnd.openxmlformats-officedocument."})
           || isReadText(type)
           || isAny(type, {"application/pdf", "application/rtf", "application/epub+zip", "application/msword",
                           "application/vnd.ms-excel", "application/vnd.ms-powerpoint", "application/zip",
                           "application/x-tar", "application/gzip", "application/x-bzip2", "application/x-xz",
                           "application/zstd", "application/x-7z-compressed", "application/vnd.rar",
                           "application/x-rar"});
}

// What a file starts with past its padding, comments, processing instructions and declarations, as a browser
// or a player sniffs it.
enum class Head {
    Text,      // neither markup nor a playlist
    Addresses, // lines of addresses, which a player takes for a playlist and a reader shows
    Document,  // the XML of a viewer's own type, a flat OpenDocument, whose root nothing else takes
    Reaches,   // a page, a vector picture, a playlist, or other markup, which a browser renders by its root
};

// Browsers and the desktop look past blank space, NULs, and format characters such as a byte-order mark or a
// zero-width space, for the mark that tells them the kind.
QStringView pastPadding(QStringView text)
{
    const auto isPadding = [](QChar c) {
        return c.isSpace() || c.isNull() || c.category() == QChar::Other_Format;
    };
    return text.sliced(std::ranges::find_if_not(text, isPadding) - text.begin());
}

// UTF-8, unless a byte-order mark names another encoding, or the head starts with an XML declaration in
// UTF-16 or UTF-32 without one, which XML allows. NULs before anything else are padding of UTF-8.
QStringDecoder decoderFor(const QByteArray &head)
{
    if (const auto marked = QStringConverter::encodingForData(head))
        return QStringDecoder(*marked);
    const auto wide = QStringConverter::encodingForData(head, u'<');
    if (wide && QString(QStringDecoder(*wide)(head.left(20))).startsWith(u"<?xml"))
        return QStringDecoder(*wide);
    return QStringDecoder(QStringConverter::Utf8);
}

// A player takes lines for a playlist when the first that is no remark of '#' is an address.
bool listsAddresses(QStringView text)
{
    static const QRegularExpression address(R"(^[A-Za-z][A-Za-z0-9+.-]*://\S+$)");
    for (QStringView line : text.tokenize(u'\n')) {
        line = line.trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            return address.match(line).hasMatch();
    }
    return false;
}

// The elements that a browser's HTML parser knows, obsolete ones included: it renders a page by any of them.
bool isHtmlElement(const QString &name)
{
    static const QSet<QString> names{
        "a",          "abbr",       "address",  "applet", "area",     "article",  "aside",    "audio",
        "b",          "base",       "basefont", "bdi",    "bdo",      "bgsound",  "big",      "blink",
        "blockquote", "body",       "br",       "button", "canvas",   "caption",  "center",   "cite",
        "code",       "col",        "colgroup", "data",   "datalist", "dd",       "del",      "details",
        "dfn",        "dialog",     "dir",      "div",    "dl",       "dt",       "em",       "embed",
        "fieldset",   "figcaption", "figure",   "font",   "footer",   "form",     "frame",    "frameset",
        "h1",         "h2",         "h3",       "h4",     "h5",       "h6",       "head",     "header",
        "hgroup",     "hr",         "html",     "i",      "iframe",   "image",    "img",      "input",
        "ins",        "isindex",    "kbd",      "keygen", "label",    "legend",   "li",       "link",
        "listing",    "main",       "map",      "mark",   "marquee",  "math",     "menu",     "meta",
        "meter",      "multicol",   "nav",      "nextid", "nobr",     "noembed",  "noframes", "noscript",
        "object",     "ol",         "optgroup", "option", "output",   "p",        "param",    "picture",
        "plaintext",  "pre",        "progress", "q",      "rb",       "rp",       "rt",       "rtc",
        "ruby",       "s",          "samp",     "script", "search",   "section",  "select",   "slot",
        "small",      "source",     "spacer",   "span",   "strike",   "strong",   "style",    "sub",
        "summary",    "sup",        "table",    "tbody",  "td",       "template", "textarea", "tfoot",
        "th",         "thead",      "time",     "title",  "tr",       "track",    "tt",       "u",
        "ul",         "var",        "video",    "wbr",    "xmp"};
    return names.contains(name);
}

// Whether an element of HTML or SVG opens anywhere in the text. A name with a prefix is one of XML's own.
bool namesPageElement(QStringView text)
{
    static const QRegularExpression tag(R"(<([A-Za-z][A-Za-z0-9]*)(?=[\s/>]|$))");
    for (const QRegularExpressionMatch &element : tag.globalMatch(text)) {
        const QString name = element.captured(1).toLower();
        if (name == u"svg" || isHtmlElement(name))
            return true;
    }
    return false;
}

// Past padding, comments, character data, processing instructions and declarations, a doctype among them,
// to where the first element would be; none when what is read says that a browser renders the file, or when
// the head ends inside one of them.
std::optional<QStringView> pastProlog(QStringView text)
{
    static const QRegularExpression htmlDoctype(R"(^<!doctype\s+html[\s>])",
                                                QRegularExpression::CaseInsensitiveOption);
    const auto past = [](QStringView text, QStringView close, qsizetype from) {
        const qsizetype end = text.indexOf(close, from);
        return end < 0 ? end : end + close.size();
    };
    while (true) {
        text = pastPadding(text);
        qsizetype end = -1;
        if (text.startsWith(u"<!--")) {
            end = past(text, u"-->", 4);
        } else if (text.startsWith(u"<![CDATA[")) {
            end = past(text, u"]]>", 9);
        } else if (text.startsWith(u"<?")) {
            // A browser fetches the stylesheet that styles any XML.
            if (text.sliced(2).startsWith(u"xml-stylesheet"))
                return std::nullopt;
            end = past(text, u"?>", 2);
        } else if (text.startsWith(u"<!doctype", Qt::CaseInsensitive)) {
            if (htmlDoctype.match(text).hasMatch())
                return std::nullopt;
            // An internal subset in brackets may hold '>' of its own.
            const qsizetype close = text.indexOf(u'>');
            const qsizetype subset = text.indexOf(u'[');
            end = subset >= 0 && subset < close ? text.indexOf(u']', subset) : close;
            end = end < 0 ? end : text.indexOf(u'>', end) + 1;
        } else if (text.startsWith(u"<!")) {
            end = past(text, u">", 2);
        } else {
            return text;
        }
        if (end <= 0)
            return std::nullopt;
        text = text.sliced(end);
    }
}

// Whether markup is well-formed XML, and whether its root is a flat OpenDocument's. Where the head ends
// inside the document the rest of the file is read on: an end that comes too soon says nothing of what
// follows, and a log of lines that start with a tag is no XML only at its end.
struct Xml
{
    bool isWellFormed = false;
    bool isDocument = false;
};

Xml readXml(QStringView start, QIODevice &rest, QStringDecoder &decoder)
{
    QXmlStreamReader xml;
    xml.addData(start.toString());
    std::optional<bool> isDocument; // known at the root
    while (true) {
        if (xml.readNext() == QXmlStreamReader::StartElement && !isDocument)
            isDocument = xml.namespaceUri() == u"urn:oasis:names:tc:opendocument:xmlns:office:1.0"
                         && xml.name() == u"document";
        if (!xml.atEnd())
            continue;
        const QByteArray more =
            xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && rest.pos() < xmlSize
                ? rest.read(headSize)
                : QByteArray();
        if (more.isEmpty())
            return {.isWellFormed = !xml.hasError(), .isDocument = isDocument.value_or(false)};
        xml.addData(QString(decoder(more)));
    }
}

// Markup is judged as a browser judges it. Its HTML parser takes "<!" and "<?" for the start of a comment,
// and renders the page that follows however much text comes between. Past a prolog, an element of HTML or SVG
// first makes a page whatever follows, and so does the root of well-formed XML, which a browser renders by
// its namespace. A '<' and a letter is not enough: "<bob@example.com> wrote:" starts with no element, and
// "<Ctrl>+C copies" with none that a browser knows and no XML that it parses.
Head judgeMarkup(QStringView start, QIODevice &rest, QStringDecoder &decoder)
{
    if ((start.startsWith(u"<!") || start.startsWith(u"<?")) && namesPageElement(start))
        return Head::Reaches;
    const std::optional<QStringView> body = pastProlog(start);
    if (!body)
        return Head::Reaches;
    if (body->isEmpty())
        return rest.atEnd() ? Head::Text : Head::Reaches;
    static const QRegularExpression tag(R"(^<([A-Za-z_][\w.:-]*)(?:[\s/>]|$))");
    const QRegularExpressionMatch element = tag.match(*body);
    if (!element.hasMatch())
        return Head::Text;
    const QString name = element.captured(1).section(u':', -1).toLower();
    if (name == u"svg" || isHtmlElement(name))
        return Head::Reaches;
    const Xml xml = readXml(start, rest, decoder);
    if (!xml.isWellFormed)
        return Head::Text;
    return xml.isDocument ? Head::Document : Head::Reaches;
}

// The head is what was read of the file, which the rest follows.
Head judge(QStringView head, QIODevice &rest, QStringDecoder &decoder)
{
    const QStringView start = pastPadding(head);
    if (start.isEmpty())
        // What lies past the head is not judged, so it is not opened either.
        return rest.atEnd() ? Head::Text : Head::Reaches;
    for (const QStringView mark : {u"#EXTM3U", u"#EXTM4U", u"#EXTINF", u"[playlist]", u"[Reference]"})
        if (start.startsWith(mark, Qt::CaseInsensitive))
            return Head::Reaches;
    if (listsAddresses(start))
        return Head::Addresses;
    return start.startsWith(u'<') ? judgeMarkup(start, rest, decoder) : Head::Text;
}

} // namespace

bool ViewableFile::isViewable(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(headSize);
    const QMimeDatabase types;
    const QMimeType byName = types.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    QMimeType byContent = types.mimeTypeForData(head);
    if (runs(byName) || runs(byContent) || reaches(byName))
        return false;
    QStringDecoder decoder = decoderFor(head);
    const Head start = judge(QString(decoder(head)), file, decoder);
    switch (start) {
    case Head::Reaches:
        return false;
    case Head::Document:
        return isShown(byName);
    case Head::Text:
    case Head::Addresses:
        break;
    }
    // The registry takes text for a page or a playlist by a tag or a mark anywhere in its first few hundred
    // bytes, but this one starts with none. The desktop takes a name's kind over that, and so no browser or
    // player gets it; without a known extension the desktop hands it to one all the same.
    if (!byName.isDefault() && byContent.inherits("text/plain") && reaches(byContent))
        byContent = types.mimeTypeForName("text/plain");
    if (reaches(byContent))
        return false;
    // The desktop takes the kind that the bytes show over the name's when it is a kind of that one, as a
    // stream pointer is a kind of plain text, and every kind is one of what has no known extension.
    const QMimeType &kind = byContent.inherits(byName.name()) ? byContent : byName;
    return isShown(kind) && !(start == Head::Addresses && isPlayed(kind));
}

} // namespace platform
