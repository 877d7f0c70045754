/*
 * Sends GET requests through a native extension and turns its status events into signals. A status
 * carries just a code and the request's id, so the response or error is fetched with a second call
 * before the signal goes out. Other codes are ignored.
 */
#include "kit/nativeService/NativeService.h"

namespace kit {

NativeService::NativeService(ExtensionBuild build)
{
    if (build == ExtensionBuild::Desktop)
        return;
    // Each device-build instance owns a context of its own.
    m_context = platform::IExtensions::instance().createContext(platform::ExtensionId::NATIVE_SERVICE);
    connect(m_context.get(), &platform::IExtensionContext::status, this, &NativeService::onStatus);
}

QString NativeService::callGet(const QString &address, const platform::UrlVariables &variables)
{
    if (!m_context)
        return "";
    return m_context->call("callGet", {platform::withVariables(address, variables)}).toString();
}

void NativeService::onStatus(const QString &code, const QString &uuid)
{
    if (code == "RequestFinished") {
        emit requestFinished(m_context->call("getResponse", {uuid}).toString(), uuid);
    } else if (code == "RequestError") {
        const QVariantMap error = m_context->call("getError", {uuid}).toMap();
        emit requestError({error["code"].toInt(), error["message"].toString()}, uuid);
    }
}

} // namespace kit

#include "moc_NativeService.cpp"
