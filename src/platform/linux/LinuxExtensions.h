#pragma once

#include "platform/IExtensions.h"

namespace platform {

// The native side of the four extensions.
class LinuxExtensions : public IExtensions
{
public:
    std::unique_ptr<IExtensionContext> createContext(const QString &extensionId) override;
};

} // namespace platform
