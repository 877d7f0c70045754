#include "kit/rest/RestService.h"

#include "kit/Loose.h"

#include <QRegularExpression>

#include <stdexcept>

using platform::HttpLoader;
using platform::HttpRequest;
using platform::HttpResponse;

namespace kit {

namespace {

std::optional<RestResultEvent> convert(const QByteArray &body, ResultType type)
{
    RestResultEvent event;
    switch (type) {
    case ResultType::JSON:
        event.result = parseJson(body);
        return event.result.isUndefined() ? std::nullopt : std::optional(event);
    case ResultType::XML:
        return event.document.setContent(body) ? std::optional(event) : std::nullopt;
    case ResultType::NUMBER:
        return RestResultEvent{.result = toNumber(QString(body))};
    default:
        return RestResultEvent{.result = QString(body)};
    }
}

RestFault faultOf(const HttpResponse &response)
{
    const QString status = response.status ? QString::number(*response.status) : RestFault::IO_ERROR;
    const QString text = response.isComplete() ? QString(response.body) : response.error;
    RestFault fault{.code = response.isComplete() ? status : RestFault::IO_ERROR, .message = text};

    const QJsonValue parsed = parseJson(response.body);
    if (parsed.isUndefined() || parsed.isNull()) {
        // An error status says more than the I/O failure that followed it.
        if (response.status != 200)
            fault.code = status;
        if (!response.body.isEmpty())
            fault.content = QString(response.body);
        return fault;
    }

    fault.content = parsed;
    if (const QJsonValue code = parsed["code"]; !code.isUndefined())
        fault.code = toText(code);
    if (const QJsonValue message = parsed["message"]; !message.isUndefined())
        fault.message = toText(message);
    return fault;
}

// An error page may quote the request, whose query carries passwords and keys.
QString withoutQuery(QString message, const QByteArray &query)
{
    const QString firstName = query.left(query.indexOf('=') + 1);
    if (firstName.size() > 1)
        message.remove(QRegularExpression(R"(\??)" + QRegularExpression::escape(firstName) + "[^\r\n]*"));
    return message;
}

} // namespace

RestService::RestService(const QString &baseUrl)
    : m_baseUrl(baseUrl)
{}

void RestService::map(const QString &name, const QString &parameterNames, ResultType resultType,
                      RequestMethod method)
{
    RestMethod &mapped = m_methods[name] = {method, resultType, {}};
    for (const QString &parameter : parameterNames.split('&'))
        mapped.parameters.emplace_back(parameter, QString());
}

void RestService::callMapped(const QString &name, const QJsonArray &values, ResultHandler onResult,
                             FaultHandler onFault)
{
    const auto method = m_methods.find(name);
    if (method == m_methods.end() || values.size() > method->parameters.size())
        throw std::invalid_argument("No mapping takes this call of " + name.toStdString());

    for (qsizetype index = 0; index < values.size(); ++index)
        method->parameters[index].second = toText(values[index]);

    Responder responder{m_baseUrl + name, platform::encodeVariables(method->parameters), method->resultType,
                        std::move(onResult), std::move(onFault)};
    const HttpRequest request = method->urlRequestMethod == RequestMethod::GET
                                    ? HttpRequest::get(responder.address, method->parameters)
                                    : HttpRequest::post(QUrl(responder.address),
                                                        "application/x-www-form-urlencoded", responder.query);
    getLoader().load(request, [this, responder = std::move(responder)](const HttpResponse &response) {
        respond(responder, response);
    });
}

HttpLoader &RestService::getLoader()
{
    const auto free = std::ranges::find(m_loaders, false, &HttpLoader::running);
    return free != m_loaders.end() ? **free : *m_loaders.emplace_back(std::make_unique<HttpLoader>());
}

void RestService::respond(const Responder &responder, const HttpResponse &response)
{
    if (!response.isComplete() || response.status.value_or(200) != 200)
        return announce(responder, faultOf(response), response.headers);

    const auto event = convert(response.body, responder.resultType);
    if (!event) {
        const RestFault fault{.code = RestFault::MALFORMED_REPLY,
                              .message = "The reply could not be read",
                              .content = QString(response.body)};
        return announce(responder, fault, response.headers);
    }

    if (responder.onResult) {
        emit resultReceived(*event);
        responder.onResult(*event);
    }
}

void RestService::announce(const Responder &responder, RestFault fault, const platform::HttpHeaders &headers)
{
    if (!responder.onFault)
        return;

    fault.message = withoutQuery(fault.message, responder.query);
    fault.detail = responder.address + '?' + responder.query;
    const RestFaultEvent event{fault, headers};
    emit faultReceived(event);
    responder.onFault(event);
}

} // namespace kit

#include "moc_RestService.cpp"
