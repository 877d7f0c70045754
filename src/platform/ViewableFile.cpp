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

bool isShown(const QMimeType &type)
{
    static const QStringList families{"image/", "audio/", "video/", "application/vnd.oasis.opendocument.",
                                      "application/vnd.openxmlformats-officedocument."};
    const bool ofFamily = std::ranges::any_of(families, [&](const QString &family) {
        return type.name().startsWith(family)
               || std::ranges::any_of(type.allAncestors(),
                                      [&](const QString &name) { return name.startsWith(family); });
    });
    // Plain text only: the kinds of text below it are scripts, markup, or pointers to a stream or a session
    // that the desktop hands to the application that connects to them.
    const bool isText = type.name() == u"text/plain";
    return ofFamily || isText
           || isAny(type, {"application/pdf", "application/rtf", "application/epub+zip", "application/msword",
                           "application/vnd.ms-excel", "application/vnd.ms-powerpoint", "application/zip",
                           "application/x-tar", "application/gzip", "application/x-bzip2", "application/x-xz",
                           "application/zstd", "application/x-7z-compressed", "application/vnd.rar",
                           "application/x-rar"});
}

// What a file starts with past a byte-order mark, blank space, comments, processing instructions and a
// doctype, as a browser or a player sniffs it.
enum class Head {
    Text,     // neither markup nor a playlist
    Document, // the XML of a viewer's own type, a flat OpenDocument, whose root nothing else takes
    Reaches,  // a page, a vector picture, a playlist, or other markup, which a browser renders by its root
};

// A player takes lines for a playlist when the first that is no remark of '#' is an address, whatever the
// file is named.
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

// Past blank space, comments, processing instructions and a doctype, to where the first element would be;
// none when what is read says that a browser renders the file, or when the head ends inside one of them.
std::optional<QStringView> pastProlog(QStringView text)
{
    static const QRegularExpression htmlDoctype(R"(^<!doctype\s+html[\s>])",
                                                QRegularExpression::CaseInsensitiveOption);
    while (true) {
        text = text.trimmed();
        qsizetype end = -1;
        if (text.startsWith(u"<!--")) {
            end = text.indexOf(u"-->", 4);
            end = end < 0 ? end : end + 3;
        } else if (text.startsWith(u"<?")) {
            // A browser fetches the stylesheet that styles any XML.
            if (text.sliced(2).startsWith(u"xml-stylesheet"))
                return std::nullopt;
            end = text.indexOf(u"?>", 2);
            end = end < 0 ? end : end + 2;
        } else if (text.startsWith(u"<!doctype", Qt::CaseInsensitive)) {
            if (htmlDoctype.match(text).hasMatch())
                return std::nullopt;
            // An internal subset in brackets may hold '>' of its own.
            const qsizetype close = text.indexOf(u'>');
            const qsizetype subset = text.indexOf(u'[');
            end = subset >= 0 && subset < close ? text.indexOf(u']', subset) : close;
            end = end < 0 ? end : text.indexOf(u'>', end) + 1;
        } else {
            return text;
        }
        if (end <= 0)
            return std::nullopt;
        text = text.sliced(end);
    }
}

// Markup is judged as a browser judges it: by an element of HTML or SVG first, whatever follows, or by the
// root of XML that is well-formed as far as it is read, which it renders by its namespace. A '<' and a
// letter is not enough: "<bob@example.com> wrote:" starts with no element, and "<Ctrl>+C copies" with none
// that a browser knows and no XML that it parses.
Head judgeMarkup(QStringView start, bool isWhole)
{
    const std::optional<QStringView> body = pastProlog(start);
    if (!body)
        return Head::Reaches;
    if (body->isEmpty())
        return isWhole ? Head::Text : Head::Reaches;
    static const QRegularExpression tag(R"(^<([A-Za-z_][\w.:-]*)(?:[\s/>]|$))");
    const QRegularExpressionMatch element = tag.match(*body);
    if (!element.hasMatch())
        return Head::Text;
    const QString name = element.captured(1).section(u':', -1).toLower();
    if (name == u"svg" || isHtmlElement(name))
        return Head::Reaches;

    QXmlStreamReader xml(start.toString());
    std::optional<bool> isDocument; // known at the root
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && !isDocument)
            isDocument = xml.namespaceUri() == u"urn:oasis:names:tc:opendocument:xmlns:office:1.0"
                         && xml.name() == u"document";
    }
    // What lies past the head may close what is open.
    const bool isWellFormed =
        !xml.hasError() || (!isWhole && xml.error() == QXmlStreamReader::PrematureEndOfDocumentError);
    if (!isWellFormed)
        return Head::Text;
    return isDocument.value_or(false) ? Head::Document : Head::Reaches;
}

Head judge(const QByteArray &head, bool isWhole)
{
    // XML may be UTF-16 without a byte-order mark, known by its first '<'.
    const auto encoding = QStringConverter::encodingForData(head, u'<');
    const QString text = QStringDecoder(encoding.value_or(QStringConverter::Utf8)).decode(head);
    const QStringView start = QStringView(text).trimmed();
    if (start.isEmpty())
        // What lies past the head is not judged, so it is not opened either.
        return isWhole ? Head::Text : Head::Reaches;
    for (const QStringView mark : {u"#EXTM3U", u"#EXTM4U", u"#EXTINF", u"[playlist]", u"[Reference]"})
        if (start.startsWith(mark, Qt::CaseInsensitive))
            return Head::Reaches;
    if (listsAddresses(start))
        return Head::Reaches;
    return start.startsWith(u'<') ? judgeMarkup(start, isWhole) : Head::Text;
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
    switch (judge(head, file.atEnd())) {
    case Head::Reaches:
        return false;
    case Head::Document:
        return isShown(byName);
    case Head::Text:
        break;
    }
    // The registry takes text for a page or a playlist by a tag or a mark anywhere in its first few hundred
    // bytes, but this one starts with none, and so no browser or player takes it for one.
    if (byContent.inherits("text/plain") && reaches(byContent))
        byContent = types.mimeTypeForName("text/plain");
    // The desktop takes the kind that the bytes show over the name's when it is a kind of that one, as a
    // stream pointer is a kind of plain text, and every kind is one of what has no known extension.
    return !reaches(byContent) && isShown(byContent.inherits(byName.name()) ? byContent : byName);
}

} // namespace platform
