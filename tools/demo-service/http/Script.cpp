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

    const std::optional<Rule> rule = takeRule(request);
    if (!rule)
        return reply(m_service(request));

    switch (rule->action) {
    case Action::Answer:
        return reply(rule->response);
    case Action::Drop:
        return reply(std::nullopt);
    case Action::Stall:
        return m_held.append({request, reply});
    }
}

void Script::add(const Rule &rule)
{
    if (rule.calls == Calls::All)
        m_rules.removeIf([&](const Rule &old) { return old.calls == Calls::All && old.name == rule.name; });
    m_rules.append(rule);
}

void Script::release(const QString &name)
{
    m_rules.removeIf([&](const Rule &rule) { return rule.action == Action::Stall && rule.name == name; });
    for (const Held &held : std::exchange(m_held, {})) {
        if (held.request.isUnder(name))
            held.reply(m_service(held.request));
        else
            m_held.append(held);
    }
}

void Script::restore()
{
    m_rules.clear();
    release({});
}

QList<Request> Script::requests(const QString &name) const
{
    QList<Request> matching = m_requests;
    matching.removeIf([&](const Request &request) { return !request.isUnder(name); });
    return matching;
}

std::optional<Script::Rule> Script::takeRule(const Request &request)
{
    for (const Calls calls : {Calls::Next, Calls::All}) {
        const auto rule = std::ranges::find_if(
            m_rules, [&](const Rule &each) { return each.calls == calls && request.isUnder(each.name); });
        if (rule != m_rules.end())
            return calls == Calls::Next ? m_rules.takeAt(rule - m_rules.begin()) : *rule;
    }
    return std::nullopt;
}

} // namespace demo
