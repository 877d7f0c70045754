/*
 * Focuses an input, waits briefly, and then has the native extension type into whatever has the
 * focus. The extension's status reports the end, which goes out with the input that was waiting.
 */
#include "kit/androidNativeTextUtil/AndroidNativeTextUtil.h"

#include "platform/IClock.h"
#include "platform/NativeText.h"

namespace kit {

namespace {
constexpr auto FOCUS_DELAY = 50ms;
}

AndroidNativeTextUtil::AndroidNativeTextUtil()
    : m_context(platform::IExtensions::instance().createContext(platform::ExtensionId::NATIVE_TEXT))
{
    // The exchange clears the input, so one request is reported with its input only once.
    connect(m_context.get(), &platform::IExtensionContext::status, this, [this](const QString &code) {
        if (code == "TextComponentReady")
            emit textComponentReady(std::exchange(m_input, nullptr));
    });
}

void AndroidNativeTextUtil::setTextToTextInput(const QString &text, QObject *input)
{
    m_input = input;
    m_codeUnits = platform::toCodeUnits(text);
    QMetaObject::invokeMethod(input, "forceActiveFocus");

    // The text is read when the delay ends, so a newer call's text replaces one still waiting. The
    // context is checked then too, as dispose may have run meanwhile.
    platform::callLater(FOCUS_DELAY, this, [this] {
        if (m_context)
            m_context->call("setTextToFocusedInput", {m_codeUnits});
    });
}

} // namespace kit

#include "moc_AndroidNativeTextUtil.cpp"
