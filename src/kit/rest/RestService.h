#pragma once

#include "kit/rest/RestEvents.h"

#include <QHash>
#include <QJsonArray>

namespace kit {

enum class ResultType { JSON, XML, NUMBER, STRING, DEFAULT };
enum class RequestMethod { GET, POST };

// The client of a query-style service: each operation is mapped once, then called with its values in order.
class RestService : public QObject
{
    Q_OBJECT

public:
    // The base address ends in "/".
    explicit RestService(const QString &baseUrl);

    // `parameterNames` are joined by "&".
    void map(const QString &name, const QString &parameterNames, ResultType resultType,
             RequestMethod method = RequestMethod::GET);
    bool isMapped(const QString &name) const { return m_methods.contains(name); }

    // Exactly one of the handlers runs, later. The call reaches the server at most once.
    // A parameter beyond the values keeps the value that it had in the last call.
    void callMapped(const QString &name, const QJsonArray &values, ResultHandler onResult = {},
                    FaultHandler onFault = {});

signals:
    // Each comes ahead of the call's own handler, and only when the call has that handler.
    void resultReceived(const kit::RestResultEvent &event);
    void faultReceived(const kit::RestFaultEvent &event);

private:
    struct RestMethod
    {
        RequestMethod urlRequestMethod;
        ResultType resultType;
        platform::UrlVariables parameters;
    };

    struct Responder
    {
        QString address;
        QByteArray query;
        ResultType resultType;
        ResultHandler onResult;
        FaultHandler onFault;
    };

    platform::HttpLoader &getLoader();
    void respond(const Responder &responder, const platform::HttpResponse &response);
    void announce(const Responder &responder, RestFault fault, const platform::HttpHeaders &headers);

    QString m_baseUrl;
    QHash<QString, RestMethod> m_methods;
    std::vector<std::unique_ptr<platform::HttpLoader>> m_loaders;
};

} // namespace kit
