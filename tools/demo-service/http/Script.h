#pragma once

#include "demo-service/http/Request.h"
#include "demo-service/http/Response.h"

#include <functional>
#include <optional>

namespace demo {

// How long a scripted rule lasts.
enum class Calls { Next, All };

// Stands between the network and the service: notes each request, and lets rules decide its fate.
class Script
{
public:
    using Service = std::function<Response(const Request &)>;
    // Sends the response as far as `end` bytes of its body, or hangs up when there is none. Called again with
    // the same response, it goes on from where it stopped.
    using Reply = std::function<void(const std::optional<Response> &, qsizetype end)>;

    enum class Action { Answer, Drop, Stall, Trickle };

    struct Rule
    {
        QString name;
        Calls calls;
        Action action;
        Response response;
    };

    Script(Service service, bool keepsRequests);

    void handle(const Request &request, const Reply &reply);

    void add(const Rule &rule);
    // Sends one more byte of each reply that trickles, short of its last.
    void drip(const QString &name);
    void release(const QString &name, Calls calls);
    void restore();

    QList<Request> requests(const QString &name) const;
    void clearRequests() { m_requests.clear(); }

private:
    struct Held
    {
        Request request;
        Reply reply;
        std::optional<Response> response; // of a reply that trickles, which is under way
        qsizetype sent = 0;               // of its body
    };

    std::optional<Rule> takeRule(const Request &request);

    Service m_service;
    bool m_keepsRequests;
    QList<Rule> m_rules;
    QList<Held> m_held;
    QList<Request> m_requests;
};

} // namespace demo
