#pragma once

#include "platform/ILocalStore.h"
#include "platform/linux/Installation.h"

namespace platform {

// One JSON file for each store, which only its owner can read.
class LinuxLocalStore : public ILocalStore
{
public:
    std::optional<QJsonObject> read(const QString &name) override;
    bool write(const QString &name, const QJsonObject &content) override;

private:
    QString pathOf(const QString &name) const;

    QDir m_folder = Installation::dataDirectory();
};

} // namespace platform
