/*
 * Notes requests if asked to, then lets the service answer at once or follows the rule that
 * matches. Answer and Drop settle a request immediately, while Stall and Trickle put it in m_held,
 * where it waits for release(). A stalled request reaches the service only on release, so its
 * effects come that late; a trickling one has been served already and only its body is
 * outstanding.
 */
#include "demo-service/http/Script.h"

#include <algorithm>
#include <utility>

namespace demo {

Script::Script(Service service, bool keepsRequests)
    : m_service(std::move(service))
    , m_keepsRequests(keepsRequests)
{}

void Script::handle(const Request &request, const Reply &reply)
{
    if (m_keepsRequests)
        m_requests.append(request);

    const auto whole = [&](const std::optional<Response> &response) {
        reply(response, response ? response->body.size() : 0);
    };
    const std::optional<Rule> rule = takeRule(request);
    if (!rule)
        return whole(m_service(request));

    switch (rule->action) {
    case Action::Answer:
        return whole(rule->response);
    case Action::Drop:
        return whole(std::nullopt);
    case Action::Stall:
        return m_held.append({request, reply});
    case Action::Trickle: {
        const Response response = m_service(request);
        // Sends the head with the full Content-Length but none of the body, so the client goes on
        // waiting for the bytes that drip() sends.
        reply(response, 0);
        return m_held.append({request, reply, response});
    }
    }
}

void Script::add(const Rule &rule)
{
    // A lasting rule replaces the earlier one of the same name. Rules for the next call pile up
    // instead and are used one per request, in the order they were added.
    if (rule.calls == Calls::All)
        m_rules.removeIf([&](const Rule &old) { return old.calls == Calls::All && old.name == rule.name; });
    m_rules.append(rule);
}

void Script::drip(const QString &name)
{
    for (Held &held : m_held) {
        // The last byte is withheld, so that a reply never completes by dripping: a body of 5
        // bytes stops at 4 until release() sends the rest.
        if (held.response && held.request.isUnder(name) && held.sent + 1 < held.response->body.size())
            held.reply(held.response, ++held.sent);
    }
}

void Script::release(const QString &name, Calls calls)
{
    if (calls == Calls::All) {
        // Otherwise the next request of that name would be held again. Rules that answer or drop
        // stay.
        m_rules.removeIf([&](const Rule &rule) {
            return (rule.action == Action::Stall || rule.action == Action::Trickle) && rule.name == name;
        });
    }
    bool released = false;
    // The list is emptied first, so the requests that must go on waiting can be appended again in
    // their old order.
    for (const Held &held : std::exchange(m_held, {})) {
        if (!held.request.isUnder(name) || (calls == Calls::Next && released)) {
            m_held.append(held);
            continue;
        }
        released = true;
        // A trickling reply keeps its response, so the service does not run twice for one request.
        const Response response = held.response ? *held.response : m_service(held.request);
        held.reply(response, response.body.size());
    }
}

void Script::restore()
{
    m_rules.clear();
    // The empty name matches every held request.
    release({}, Calls::All);
}

QList<Request> Script::requests(const QString &name) const
{
    QList<Request> matching = m_requests;
    matching.removeIf([&](const Request &request) { return !request.isUnder(name); });
    return matching;
}

std::optional<Script::Rule> Script::takeRule(const Request &request)
{
    // A rule for the next call goes before a lasting one and is used up by being taken. Among
    // rules of the same kind the oldest match wins.
    for (const Calls calls : {Calls::Next, Calls::All}) {
        const auto rule = std::ranges::find_if(
            m_rules, [&](const Rule &each) { return each.calls == calls && request.isUnder(each.name); });
        if (rule != m_rules.end())
            return calls == Calls::Next ? m_rules.takeAt(rule - m_rules.begin()) : *rule;
    }
    return std::nullopt;
}

} // namespace demo
