#pragma once

#include "platform/IExtensions.h"

namespace platform {

// The native side of the device utilities: facts about the machine, its applications, and toasts.
class UtilsExtension : public IExtensionContext
{
public:
    QVariant call(const QString &function, const QVariantList &arguments) override;
};

} // namespace platform
