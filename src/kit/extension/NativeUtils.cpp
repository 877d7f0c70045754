/*
 * Forwards device queries and actions to a native extension over one context that all device-build
 * instances share. The context is created when the first such instance is constructed, and a
 * service keeps it for later ones. A desktop-build instance holds a null context instead, and its
 * methods then answer without a call.
 */
#include "kit/extension/NativeUtils.h"

#include "platform/IRuntime.h"

#include <stdexcept>

using platform::IExtensionContext;

namespace kit {

namespace {

struct SharedContext : platform::Service<SharedContext>
{
    platform::IExtensions &extensions = platform::IExtensions::instance();
    std::unique_ptr<IExtensionContext> context;
};

IExtensionContext *sharedContext()
{
    SharedContext &shared = SharedContext::instance();
    if (shared.context)
        return shared.context.get();

    try {
        shared.context = shared.extensions.createContext(NativeUtils::EXTENSION_ID);
    } catch (const std::invalid_argument &error) {
        qDebug("Error while initializing context: %s", error.what());
    }
    // Both an exception caught above and a null result end here; nothing has been stored, so a
    // later call tries again.
    if (!shared.context)
        throw std::runtime_error("Error while initializing context!");

    // This is reached only for a new context, since an existing one returns early; connecting on
    // each call would log a status several times.
    QObject::connect(shared.context.get(), &IExtensionContext::status,
                     [](const QString &code, const QString &level) {
                         qDebug("[NativeUtils] :: %s :: %s", qUtf8Printable(code), qUtf8Printable(level));
                     });
    return shared.context.get();
}

} // namespace

NativeUtils::NativeUtils(ExtensionBuild build)
    : m_context(build == ExtensionBuild::Device ? sharedContext() : nullptr)
{}

bool NativeUtils::isSupported(ExtensionBuild build)
{
    const platform::Capabilities phone = platform::capabilities();
    return build == ExtensionBuild::Device && (phone.isIos() || phone.isAndroid());
}

bool NativeUtils::openWithDefaultApplications(const QString &path, const QString &mimeType,
                                              const QString &chooserTitle) const
{
    const QVariant opened =
        callOnDevice("openWithDefaultApplications", "openWith", {path, mimeType, chooserTitle});
    // An invalid answer counts as opened: no context or no reply gives true, and only a valid
    // reply that converts to false gives false.
    return !opened.isValid() || opened.toBool();
}

bool NativeUtils::previewFile(const QString &filePath, const QString &basePath) const
{
    const QVariant opened = m_context ? m_context->call("openWith2", {filePath, basePath}) : QVariant();
    return !opened.isValid() || opened.toBool();
}

QString NativeUtils::getId() const
{
    return askForText("getId");
}

QString NativeUtils::getDeviceInfo() const
{
    return askForText("getDeviceInfo");
}

bool NativeUtils::canOpenUrl(const QString &url) const
{
    // An invalid QVariant converts to false, so here, unlike when opening a file, no answer means
    // no.
    return callOnDevice("canOpenUrl", "canOpenUrl", {url}).toBool();
}

bool NativeUtils::isAppInstalled(const QString &url) const
{
    return callOnDevice("isAppInstalled", "isAppInstalled", {url}).toBool();
}

void NativeUtils::showToast(const QString &message) const
{
    callOnDevice("showToast", "showToast", {message});
}

QVariant NativeUtils::callOnDevice(const char *operation, const QString &function,
                                   const QVariantList &arguments) const
{
    if (m_context)
        return m_context->call(function, arguments);
    qDebug("%s method is supported only on device!", operation);
    return {};
}

QString NativeUtils::askForText(const QString &function) const
{
    const QVariant answer = m_context ? m_context->call(function) : QVariant("");
    // A reply of another type, such as a number, gives a null string rather than its text form.
    return answer.typeId() == QMetaType::QString ? answer.toString() : QString();
}

} // namespace kit
