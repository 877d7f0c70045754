#pragma once

#include "platform/Context.h"

#include <QByteArray>
#include <QString>

namespace platform {

// Named secrets, which never reach a plain file.
class IEncryptedStore : public Service<IEncryptedStore>
{
public:
    // Calls `ready` once, and soon, whether or not the stored items could be fetched.
    virtual void open(std::function<void()> ready) = 0;
    // False when items last for this run only.
    virtual bool isPersistent() const = 0;

    // Empty when there is no such item.
    virtual QByteArray item(const QString &name) const = 0;
    // An empty value removes the item.
    virtual void setItem(const QString &name, const QByteArray &value) = 0;
};

} // namespace platform
