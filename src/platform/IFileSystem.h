#pragma once

#include "platform/Context.h"

#include <QDir>

namespace platform {

// The application's folders. One may not exist until something is written into it.
class IFileSystem : public Service<IFileSystem>
{
public:
    virtual QDir documentsDirectory() const = 0;
    virtual QDir cacheDirectory() const = 0;
    virtual QDir temporaryDirectory() const = 0;
    virtual void excludeFromBackup(const QString &path) = 0;
};

} // namespace platform
