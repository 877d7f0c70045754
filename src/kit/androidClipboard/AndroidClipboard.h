#pragma once

#include "platform/IExtensions.h"

namespace kit {

class IAndroidClipboard
{
public:
    virtual ~IAndroidClipboard() = default;

    virtual void putToClipboard(const QString &value) = 0;
    // Releases the extension. Later calls do nothing.
    virtual void dispose() = 0;
};

// Puts a text on the device's clipboard.
class AndroidClipboard : public IAndroidClipboard
{
public:
    AndroidClipboard();

    void putToClipboard(const QString &value) override;
    void dispose() override { m_context.reset(); }

private:
    std::unique_ptr<platform::IExtensionContext> m_context;
};

} // namespace kit
