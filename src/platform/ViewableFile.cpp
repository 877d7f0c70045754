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
    if (runs(byName) || runs(byContent))
        return false;
    return isShown(byName.isDefault() ? byContent : byName);
}

} // namespace platform
