#include "controller/utils/DocumentsUtil.h"

#include "platform/IFileSystem.h"

#include <algorithm>

std::optional<QString> DocumentsUtil::pathOf(const QString &fileName)
{
    const auto isForbidden = [](QChar character) {
        return character == '/' || character == '\\' || character.category() == QChar::Other_Control;
    };
    if (fileName.isEmpty() || fileName == "." || fileName == ".."
        || std::ranges::any_of(fileName, isForbidden))
        return std::nullopt;
    // Not QDir::filePath(), to which a name that starts with ":" is an absolute path into the resources.
    return platform::IFileSystem::instance().documentsDirectory().absolutePath() + '/' + fileName;
}

bool DocumentsUtil::contains(const QString &fileName)
{
    const std::optional<QString> path = pathOf(fileName);
    return path && QFileInfo(*path).isFile();
}
