#pragma once

#include "platform/Context.h"

#include <QJsonObject>

#include <optional>

namespace platform {

// Named objects that outlive the run. A write is whole or does not happen.
class ILocalStore : public Service<ILocalStore>
{
public:
    // Empty for a new or damaged store; no value when the store cannot be opened.
    virtual std::optional<QJsonObject> read(const QString &name) = 0;
    virtual bool write(const QString &name, const QJsonObject &content) = 0;
};

} // namespace platform
