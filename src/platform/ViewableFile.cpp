#include "platform/ViewableFile.h"

#include <QFileInfo>
#include <QMimeDatabase>

#include <algorithm>

namespace platform {

namespace {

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
           || isAny(type,
                    {"text/html", "application/xhtml+xml", "image/svg+xml", "image/svg+xml-compressed",
                     "audio/x-mpegurl", "application/vnd.apple.mpegurl", "video/vnd.mpegurl", "audio/x-scpls",
                     "application/xspf+xml", "audio/x-ms-asx", "application/vnd.ms-wpl", "application/ram",
                     "application/x-quicktime-media-link", "text/x-mrml", "audio/x-iriver-pla"});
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
    return ofFamily
           || isAny(type, {"text/plain", "application/pdf", "application/postscript", "application/rtf",
                           "application/epub+zip", "application/msword", "application/vnd.ms-excel",
                           "application/vnd.ms-powerpoint", "application/zip", "application/x-tar",
                           "application/gzip", "application/x-bzip2", "application/x-xz", "application/zstd",
                           "application/x-7z-compressed", "application/vnd.rar", "application/x-rar"});
}

} // namespace

bool ViewableFile::isViewable(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const QMimeDatabase types;
    const QMimeType byName = types.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    const QMimeType byContent = types.mimeTypeForFile(path, QMimeDatabase::MatchContent);
    if (runs(byName) || runs(byContent) || reaches(byName) || reaches(byContent))
        return false;
    return isShown(byName.isDefault() ? byContent : byName);
}

} // namespace platform
