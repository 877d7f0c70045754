/*
 * Sends the service's operations and routes each answer or fault to the caller's handlers. The
 * operation methods of the class build a list of named values and hand it to `call`, which maps an
 * operation once and from then on sends its values by position. `callNatively` takes the same
 * list, but sends it through a wrapper object made for that one request and parses the reply here.
 * Faults from `call` pass through `defaultErrorHandler` before the caller's own handler sees them.
 */
#include "business/service/rest/KamroService.h"

#include "controller/helper/macAddress/MacAddressManager.h"
#include "controller/utils/PopupUtil.h"
#include "controller/utils/logger/Log.h"
#include "kit/nativeService/NativeService.h"
#include "model/model/ApplicationModel.h"
#include "platform/IRuntime.h"
#include "platform/Settings.h"

namespace {

QString baseUrl()
{
    return platform::setting(platform::Setting::ServiceUrl) + "GetGate.svc/";
}

// Without the query, which holds the client key and, at sign-in, the password.
QString describe(const kit::RestFault &fault)
{
    // Keeps what stands before the first question mark: "x/Forgot?UEmail=a" gives "x/Forgot", and
    // a url without a query stays whole.
    return "ERROR :: code: " + fault.code + "; url:" + fault.detail.section('?', 0, 0)
           + "; text:" + fault.message;
}

kit::RestFault faultOf(const kit::RequestError &error)
{
    // The error's text may itself be a JSON document. If it is not, the content becomes null
    // instead of undefined.
    const QJsonValue content = kit::parseJson(error.message.toUtf8());
    return {.code = QString::number(error.code),
            .message = error.message,
            .content = content.isUndefined() ? QJsonValue() : content};
}

} // namespace

// The address is read once here for `m_restService`, whereas `callNatively` reads it again for
// each request.
KamroService::KamroService()
    : m_restService(baseUrl())
{}

QString KamroService::clientKey()
{
    return ApplicationModel::instance().userInfo()->kamroSpecialKey();
}

QString KamroService::ip()
{
    return platform::capabilities().isDebugger ? QString() : MacAddressManager::getInstance().getIp();
}

QString KamroService::runtimeVersion()
{
    return platform::capabilities().version;
}

int KamroService::firstOpen()
{
    return ApplicationModel::instance().firstOpen();
}

void KamroService::call(const QString &operation, kit::ResultType resultType, const Parameters &parameters,
                        OnResult onResult, OnFault onFault)
{
    // Both lists are filled in one loop, so that the value at a position belongs to the name at
    // that position.
    QStringList names;
    QJsonArray values;
    for (const auto &[name, value] : parameters) {
        names << name;
        values << value;
    }

    // The names are fixed by an operation's first call. Later calls pass values alone, so each
    // call of an operation must list the same parameters in the same order.
    if (!m_restService.isMapped(operation))
        m_restService.map(operation, names.join('&'), resultType);
    m_restService.callMapped(operation, values, onResult,
                             [this, operation, onFault](const kit::RestFaultEvent &event) {
                                 defaultErrorHandler(operation, event.fault);
                                 if (onFault)
                                     onFault(event);
                             });
}

void KamroService::callNatively(const QString &operation, const Parameters &parameters, OnResult onResult,
                                OnFault onFault)
{
    platform::UrlVariables variables;
    for (const auto &[name, value] : parameters)
        variables.emplaceBack(name, kit::toText(value));

    // Each request has a wrapper of its own, which goes with its answer.
    auto *native = new kit::NativeService;
    native->setParent(this);
    const QString request = native->callGet(baseUrl() + operation, variables);
    const auto fail = [onFault](const kit::RestFault &fault) {
        if (ALLOW_ERROR_POPUP)
            PopupUtil::showAlert(describe(fault));
        if (onFault)
            onFault({.fault = fault});
    };

    // Connected after `callGet`, because both handlers compare against the id that it returns.
    connect(native, &kit::NativeService::requestFinished, this,
            [=](const QString &data, const QString &uuid) {
                if (uuid != request)
                    return;
                // Deleted later, not at once, since this runs inside a signal of that same object.
                native->deleteLater();
                if (const QJsonValue result = kit::parseJson(data.toUtf8()); result.isUndefined())
                    fail({.code = kit::RestFault::MALFORMED_REPLY, .content = data});
                else if (onResult)
                    onResult({.result = result});
            });
    connect(native, &kit::NativeService::requestError, this,
            [=](const kit::RequestError &error, const QString &uuid) {
                if (uuid != request)
                    return;
                native->deleteLater();
                fail(faultOf(error));
            });
}

void KamroService::defaultErrorHandler(const QString &operation, const kit::RestFault &fault)
{
    LogUtil::logToFile(describe(fault));
    // Without the last test, a log line that fails would ask for another one, and so on while the
    // connection is down.
    if (ALLOW_SERVER_LOGS && fault.code == kit::RestFault::IO_ERROR && operation != LOG_OPERATION)
        emit connectionLost();
    if (ALLOW_ERROR_POPUP)
        PopupUtil::showAlert(describe(fault));
}

#include "moc_KamroService.cpp"
