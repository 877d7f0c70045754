/*
 * Works out the application's folders from the desktop's standard locations, and creates none of
 * them except the temporary one.
 */
#include "platform/linux/LinuxFileSystem.h"

#include "platform/linux/Installation.h"

#include <QStandardPaths>

#include <sys/xattr.h>

namespace platform {

QDir LinuxFileSystem::documentsDirectory() const
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath("Kamro");
}

QDir LinuxFileSystem::cacheDirectory() const
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(Installation::NAME);
}

QDir LinuxFileSystem::temporaryDirectory() const
{
    // Made on first use and then kept, so that each call gives the same path. Where it cannot be
    // made, a folder in the cache stands in, which is not removed with this object.
    if (!m_temporary)
        m_temporary.emplace();
    return m_temporary->isValid() ? m_temporary->path() : cacheDirectory().filePath("temporary");
}

void LinuxFileSystem::excludeFromBackup(const QString &path)
{
    // Only a hint, which a file system without extended attributes cannot take.
    constexpr std::string_view value = "false";
    setxattr(QFile::encodeName(path).constData(), "user.xdg.robots.backup", value.data(), value.size(), 0);
}

} // namespace platform
