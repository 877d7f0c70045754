#pragma once

#include "platform/IFileSystem.h"

#include <QTemporaryDir>

#include <optional>

namespace platform {

// The XDG folders, and a private temporary one that goes with the run.
class LinuxFileSystem : public IFileSystem
{
public:
    QDir documentsDirectory() const override;
    QDir cacheDirectory() const override;
    QDir temporaryDirectory() const override;
    void excludeFromBackup(const QString &path) override;

private:
    mutable std::optional<QTemporaryDir> m_temporary;
};

} // namespace platform
