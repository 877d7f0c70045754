#pragma once

#include "platform/HttpLoader.h"

#include <QDomDocument>
#include <QJsonValue>

namespace kit {

// A reply with status 200, converted by the operation's result type.
struct RestResultEvent
{
    QJsonValue result;     // the parsed JSON, the number or the text
    QDomDocument document; // of an XML operation
};

struct RestFault
{
    // No reply, a broken one, or silence.
    static inline const QString IO_ERROR = "2032";
    // Status 200 with a body that is not of the operation's result type.
    static inline const QString MALFORMED_REPLY = "MALFORMED_REPLY";

    QString code;
    QString message;    // never holds the request's query
    QString detail;     // the request's address with its query, so never to be logged whole
    QJsonValue content; // the body: parsed if it is JSON, else as text

    // The service could not be reached, or went silent: a write may have been carried out all the same.
    bool isUnanswered() const { return code == IO_ERROR; }
    // No connection could be made, so the service never had the request.
    bool isUnsent() const
    {
        return isUnanswered() && (message == "ConnectionRefusedError" || message == "HostNotFoundError");
    }
    // No reply came, and the service may have had the request: a write may have been carried out.
    bool isLost() const { return isUnanswered() && !isUnsent(); }
    // The service answered that what the call names no longer exists. Its refusals come as JSON objects, so
    // a 404 page of anything on the way there, or a bare status, says nothing of that.
    bool isGone() const { return code == "404" && content.isObject(); }
};

struct RestFaultEvent
{
    RestFault fault;
    platform::HttpHeaders headers;
};

using ResultHandler = std::function<void(const RestResultEvent &)>;
using FaultHandler = std::function<void(const RestFaultEvent &)>;

} // namespace kit
