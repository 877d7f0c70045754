#pragma once

#include "kit/extension/ExtensionBuild.h"
#include "platform/HttpLoader.h"
#include "platform/IExtensions.h"

namespace kit {

struct RequestError
{
    qint32 code = 0;
    QString message;
};

// HTTP GET on the device's own network stack. Each request is answered by exactly one of the two signals.
class NativeService : public QObject
{
    Q_OBJECT

public:
    explicit NativeService(ExtensionBuild build = PACKAGED_BUILD);

    // Answers the id that the request's signal will carry; empty when nothing was sent.
    QString callGet(const QString &address, const platform::UrlVariables &variables = {});
    // Releases the extension, and with it the requests that are under way.
    void dispose() { m_context.reset(); }

signals:
    void requestFinished(const QString &data, const QString &uuid);
    void requestError(const kit::RequestError &data, const QString &uuid);

private:
    void onStatus(const QString &code, const QString &uuid);

    std::unique_ptr<platform::IExtensionContext> m_context;
};

} // namespace kit
