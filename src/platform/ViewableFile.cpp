#include "platform/ViewableFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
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

// Programs, scripts (their types descend from the executable one), desktop entries, installers and packages.
bool runs(const QMimeType &type)
{
    return isAny(type,
                 {"application/x-executable", "application/x-sharedlib", "application/x-object",
                  "application/x-desktop", "application/x-ms-dos-executable", "application/x-msi",
                  "application/x-java-archive", "application/x-java", "application/x-java-jnlp-file",
                  "application/vnd.debian.binary-package", "application/x-rpm", "application/vnd.flatpak",
                  "application/vnd.flatpak.ref", "application/vnd.flatpak.repo"});
}

// Pages and vector pictures, which a browser opens and whose scripts and links it follows, playlists, whose
// addresses a player fetches, and office files with macros: opening one may run something or reach the
// network, which tells the sender that it was read, and from where.
bool reaches(const QMimeType &type)
{
    // The registry marks every macro-enabled office type so in its name.
    return type.name().contains(".macroEnabled.", Qt::CaseInsensitive)
           || isAny(type, {"text/html", "application/xhtml+xml", "image/svg+xml", "image/svg+xml-compressed",
                           "audio/x-mpegurl", "application/vnd.apple.mpegurl", "video/vnd.mpegurl",
                           "audio/x-scpls", "application/xspf+xml", "audio/x-ms-asx",
                           "application/vnd.ms-wpl", "application/ram", "application/x-quicktime-media-link",
                           "text/x-mrml", "audio/x-iriver-pla", "application/smil+xml"});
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
    // XML is text too, but a browser renders it by its namespace, and fetches what it names.
    const bool isText = type.inherits("text/plain") && !type.inherits("application/xml");
    return ofFamily || isText
           || isAny(type, {"application/pdf", "application/postscript", "application/rtf",
                           "application/epub+zip", "application/msword", "application/vnd.ms-excel",
                           "application/vnd.ms-powerpoint", "application/zip", "application/x-tar",
                           "application/gzip", "application/x-bzip2", "application/x-xz", "application/zstd",
                           "application/x-7z-compressed", "application/vnd.rar", "application/x-rar"});
}

// What a file starts with past a byte-order mark, blank space, comments, processing instructions and a
// doctype, as a browser or a player sniffs it.
enum class Head {
    Text,     // neither markup nor a playlist
    Document, // the XML of a viewer's own type, a flat OpenDocument, whose root nothing else takes
    Reaches,  // a page, a vector picture, a playlist, or other markup, which a browser renders by its root
};

Head judge(const QByteArray &head, bool isWhole)
{
    // XML may be UTF-16 without a byte-order mark, known by its first '<'.
    const auto encoding = QStringConverter::encodingForData(head, u'<');
    const QString text = QStringDecoder(encoding.value_or(QStringConverter::Utf8)).decode(head);
    const QStringView start = QStringView(text).trimmed();
    if (start.isEmpty())
        // What lies past the head is not judged, so it is not opened either.
        return isWhole ? Head::Text : Head::Reaches;
    for (const QStringView mark : {u"#EXTM3U", u"#EXTM4U", u"[playlist]", u"[Reference]"})
        if (start.startsWith(mark, Qt::CaseInsensitive))
            return Head::Reaches;
    // '<' opens markup only before what may start a name, '!' or '?': text such as "<3" is no markup.
    if (start.size() < 2 || start[0] != u'<'
        || !(start[1].isLetter() || QStringView(u"_:!?").contains(start[1])))
        return Head::Text;
    // Markup that is no XML, as most pages are not, or whose root lies past the head, ends the loop unread.
    QXmlStreamReader xml(start.toString());
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::ProcessingInstruction:
            // A browser fetches the stylesheet that styles any XML.
            if (xml.processingInstructionTarget() == u"xml-stylesheet")
                return Head::Reaches;
            break;
        case QXmlStreamReader::StartElement:
            return xml.namespaceUri() == u"urn:oasis:names:tc:opendocument:xmlns:office:1.0"
                           && xml.name() == u"document"
                       ? Head::Document
                       : Head::Reaches;
        default:
            break;
        }
    }
    return Head::Reaches;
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
    if (byContent.inherits("text/plain"))
        byContent = types.mimeTypeForName("text/plain");
    return !reaches(byContent) && isShown(byName.isDefault() ? byContent : byName);
}

} // namespace platform
