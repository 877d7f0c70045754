#include "controller/utils/DocumentsUtil.h"

#include "platform/IFileSystem.h"

#include <algorithm>

std::optional<QString> DocumentsUtil::pathOf(const QString &fileName)
{
    // Format characters are invisible, and some turn the text around: "abc\u202Efdp.exe" shows as
    // "abcexe.pdf".
    const auto isForbidden = [](char32_t character) {
        const QChar::Category category = QChar::category(character);
        return character == '/' || character == '\\' || category == QChar::Other_Control
               || category == QChar::Other_Format;
    };
    if (fileName.isEmpty() || fileName == "." || fileName == ".."
        || std::ranges::any_of(fileName.toUcs4(), isForbidden))
        return std::nullopt;
    // Not QDir::filePath(), to which a name that starts with ":" is an absolute path into the resources.
    return platform::IFileSystem::instance().documentsDirectory().absolutePath() + '/' + fileName;
}

bool DocumentsUtil::contains(const QString &fileName)
{
    const std::optional<QString> path = pathOf(fileName);
    return path && QFileInfo(*path).isFile();
}
