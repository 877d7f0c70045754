/*
 * Hands text to the native clipboard extension as code units, through a context that is created
 * with the object.
 */
#include "kit/androidClipboard/AndroidClipboard.h"

#include "platform/NativeText.h"

namespace kit {

AndroidClipboard::AndroidClipboard()
    : m_context(platform::IExtensions::instance().createContext(platform::ExtensionId::CLIPBOARD))
{}

void AndroidClipboard::putToClipboard(const QString &value)
{
    if (m_context)
        m_context->call("putToClipboard", {platform::toCodeUnits(value)});
}

} // namespace kit
