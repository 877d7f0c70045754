/*
 * Wires a scripted HTTP server to an in-process world of accounts, rooms and cards, and routes
 * each request to whatever can answer it. Requests from the network pass through the script, which
 * may answer, hold or drop them, and reach respond() when they are to be carried out. Direct calls
 * from a test skip the script and enter respond() themselves. Both ways end in the same database,
 * so the look-ups see the effect of either.
 */
#include "demo-service/DemoService.h"

#include "demo-service/http/HttpServer.h"
#include "demo-service/operations/Operations.h"
#include "demo-service/seed/Seed.h"
#include "demo-service/site/Pages.h"
#include "demo-service/site/SocialProviders.h"
#include "demo-service/world/EmojiSet.h"
#include "demo-service/world/World.h"

namespace demo {

namespace {

// Turns an empty look-up into an exception that names what was sought, so callers can use the
// record without checking it.
template<typename Record>
Record found(std::optional<Record> record, const QString &what)
{
    if (!record)
        throw std::runtime_error("The demo service knows nothing of " + what.toStdString());
    return *record;
}

// Fills in the account's key and id first and then copies the caller's variables over them, so a
// test can override either. Values are converted to strings: 5 becomes "5" and true becomes
// "true".
Request directRequest(const QString &name, const Account &account, const QVariantMap &variables)
{
    Request request{
        .name = name,
        .variables = {{"KamroClientkey", account.key}, {"KamroClientId", QString::number(account.id)}}};
    for (const auto &[variable, value] : variables.asKeyValueRange())
        request.variables[variable] = value.toString();
    return request;
}

} // namespace

// The member order matters: the world needs the URL of a server that already exists, and the
// providers need the world. The lambda reaches members built after the script, so it must not run
// until construction is complete.
DemoService::DemoService(Options options)
    : m_script([this](const Request &request) { return respond(request); }, options.keepsRequests)
    , m_server(std::make_unique<HttpServer>(options.port, m_script))
    , m_world(std::make_unique<World>(m_server->url(), options))
    , m_providers(std::make_unique<SocialProviders>(*m_world, options))
{
    QObject::connect(&m_server->listener(), &Listener::pushConnection, &m_world->push, &PushHub::accept);
    // Seeding happens only while there are no users, so a database that already has some keeps its
    // contents and is not seeded twice.
    if (options.seeded && !m_world->db.exists("SELECT 1 FROM users"))
        seed(*m_world);
}

// Defaulted here and not in the header, because destroying the unique_ptr members needs the
// complete types, which the header only declares.
DemoService::~DemoService() = default;

QUrl DemoService::url() const
{
    return QUrl(m_world->url);
}

QUrl DemoService::pushUrl() const
{
    // The base address ends in "/", so the path is appended without a separator.
    QUrl address(m_world->url + "push");
    address.setScheme("ws");
    return address;
}

QMap<QString, QString> DemoService::environment() const
{
    QMap<QString, QString> variables = m_providers->environment();
    // Service, content and site share one address, since respond() tells them apart by path. These
    // entries replace any of the same name from the providers.
    for (const char *name : {"KAMRO_SERVICE_URL", "KAMRO_CONTENT_URL", "KAMRO_SITE_URL"})
        variables[name] = m_world->url;
    variables["KAMRO_PUSH_URL"] = pushUrl().toString();
    return variables;
}

void DemoService::fail(const QString &name, int status, const QByteArray &body, Calls calls)
{
    m_script.add({name, calls, Script::Action::Answer, {.status = status, .body = body}});
}

void DemoService::answer(const QString &name, const QByteArray &body, Calls calls)
{
    // No status is given, so the reply carries the default one of Response.
    m_script.add({name, calls, Script::Action::Answer, {.body = body}});
}

void DemoService::drop(const QString &name, Calls calls)
{
    m_script.add({name, calls, Script::Action::Drop});
}

void DemoService::stall(const QString &name, Calls calls)
{
    m_script.add({name, calls, Script::Action::Stall});
}

void DemoService::trickle(const QString &name, Calls calls)
{
    m_script.add({name, calls, Script::Action::Trickle});
}

void DemoService::drip(const QString &name)
{
    m_script.drip(name);
}

void DemoService::release(const QString &name, Calls calls)
{
    m_script.release(name, calls);
}

void DemoService::restore()
{
    m_script.restore();
}

void DemoService::stop()
{
    m_server->stop();
}

void DemoService::start()
{
    m_server->start();
}

QList<Request> DemoService::requests(const QString &name) const
{
    return m_script.requests(name);
}

void DemoService::clearRequests()
{
    m_script.clearRequests();
}

// Goes straight to respond(), past the script that applies rules and records requests. The account
// is looked up outside the try block there, so an unknown email throws to the caller, while a
// failing operation comes back as an error response.
Response DemoService::call(const QString &email, const QString &operation, const QVariantMap &variables)
{
    return respond(directRequest(operation, account(email), variables));
}

Response DemoService::upload(const QString &email, const QString &handler, const QString &fileName,
                             const QByteArray &bytes, const QVariantMap &variables)
{
    Request request = directRequest(handler, account(email), variables);
    request.fileName = fileName;
    request.fileBytes = bytes;
    return respond(request);
}

Account DemoService::account(const QString &email) const
{
    return found(m_world->account("email = ?", {email}), email);
}

Room DemoService::room(const QString &name) const
{
    return found(m_world->room("name = ?", {name}), name);
}

Card DemoService::card(const QString &text) const
{
    return found(m_world->card("text = ?", {text}), text);
}

// Adds up three counts, each with its own author and text pair, hence the six bound values. One
// card and two comments reading "Hello" give 3. An unknown email throws instead of giving 0.
int DemoService::written(const QString &email, const QString &text) const
{
    const int author = account(email).id;
    return m_world->db
        .value("SELECT (SELECT count(*) FROM cards WHERE author = ? AND text = ?)"
               " + (SELECT count(*) FROM comments WHERE author = ? AND text = ?)"
               " + (SELECT count(*) FROM rooms WHERE owner = ? AND name = ?)",
               {author, text, author, text, author, text})
        .toInt();
}

bool DemoService::isReachable(const QString &email) const
{
    return m_world->push.reaches(account(email).id);
}

QString DemoService::accessToken(const QString &provider)
{
    return m_providers->grant(provider);
}

// Tries an exact operation first, then the path prefixes, and leaves whatever remains to the site
// pages. Exceptions end here as responses, so a failing operation does not take the server down
// with it.
Response DemoService::respond(const Request &request)
{
    try {
        if (const Operation operation = findOperation(request.name)) {
            // The commit is reached only if the operation returns. A refusal or an error leaves
            // this block before it, so a half-finished operation is not committed.
            Transaction transaction(m_world->db);
            const Response response = operation(Call(*m_world, request));
            transaction.commit();
            return response;
        }
        if (request.isUnder("Content"))
            return m_world->content.serve(request.name);
        if (request.isUnder(EmojiSet::ROOT.toString()))
            return EmojiSet::serve(request.name);
        if (request.isUnder("google") || request.isUnder("facebook"))
            return m_providers->respond(request);
        return sitePage(request.name);
    } catch (const Refusal &refusal) {
        // A refusal is an expected outcome and carries its own status and text. Other exceptions
        // become a 500 with a general message, and their details go only to the log.
        return refusal.response();
    } catch (const std::exception &error) {
        qCWarning(lcService) << request.name << "failed:" << error.what();
        return Refusal{500, "Something went wrong in the service."}.response();
    }
}

} // namespace demo
