#pragma once

#include "demo-service/Options.h"
#include "demo-service/Records.h"
#include "demo-service/http/Script.h"
#include "demo-service/seed/Names.h"

#include <QUrl>
#include <QVariantMap>

#include <memory>

namespace demo {

class HttpServer;
class SocialProviders;
class World;

// A stand-in for the service, its content host, its push channel and both social providers, on one loopback
// port. It runs on the event loop of the thread that makes it, so a test must let that loop turn:
//
//     demo::DemoService service;                  // free port, in memory, seeded (see seed/Names.h)
//     const demo::Room garden = service.room(demo::rooms::garden);
//
//     service.fail("GetCards", 500);              // the next call only
//     service.stall("GetRooms", demo::Calls::All);
//     QTRY_COMPARE(service.requests("GetRooms").size(), 1);
//     service.release("GetRooms");
//
//     service.call(demo::people::omar, "New_AddFeedback", {{"CourseKey", garden.key}, {"input", "Hello"}});
//
// A `name` is an operation ("GetCards"), an upload handler ("Uploader.ashx"), or a path without its leading
// slash ("google/o/oauth2/token"). It also covers the paths below it, so "Content" is the whole content host.
//
// Worth knowing:
// - A refusal has a status of 400, 403 or 404 and the body {"Description": text}.
// - A card is new until its comments are loaded, or until the user who was sent it loads another wall or the
//   rooms list.
// - A new card pushes its space, a new comment its card, to the space's other members. "DoNotif" makes
//   no difference; muting the card does.
// - A few emoji pictures lie at "emoji/v1/72x72/{code}.png", for KAMRO_EMOJI_URL = url(); the others are
//   missing.
// - "Continue with Google" is Maya, "Continue with Facebook" is Omar. Adding "&decision=allow" or
//   "&decision=deny" to the address of a consent page does what its buttons do.
class DemoService
{
public:
    // Listens at once. Throws std::runtime_error when the port or the data folder cannot be used.
    explicit DemoService(Options options = {});
    ~DemoService();

    QUrl url() const; // ends in "/"
    QUrl pushUrl() const;
    // The KAMRO_* variables that point a client at this service.
    QMap<QString, QString> environment() const;

    // Scripting. Rules for the next call queue up, and come before a rule for all calls.
    void fail(const QString &name, int status = 500, const QByteArray &body = {}, Calls calls = Calls::Next);
    void answer(const QString &name, const QByteArray &body, Calls calls = Calls::Next);
    // Closes the connection unanswered.
    void drop(const QString &name, Calls calls = Calls::Next);
    // Holds the request, without carrying it out, until it is released.
    void stall(const QString &name, Calls calls = Calls::Next);
    // Answers as a server at the end of a poor line does: the request is carried out at once and the reply's
    // head sent, then its body goes out a byte at each drip, and the rest once released. The last byte
    // always waits for the release.
    void trickle(const QString &name, Calls calls = Calls::Next);
    void drip(const QString &name);
    // Stops stalling and trickling, and answers the held requests for real, oldest first. For the next call
    // only, it answers the oldest of them and leaves the rules as they are.
    void release(const QString &name, Calls calls = Calls::All);
    // Forgets every rule and releases whatever is held.
    void restore();
    // Goes down as a service does: refuses new connections, and hangs up on the open ones, those of held
    // requests too. start() listens again at the same address.
    void stop();
    void start();

    // What has arrived over HTTP, scripted or not, oldest first; everything when no name is given.
    QList<Request> requests(const QString &name = {}) const;
    void clearRequests();

    // Runs an operation as that user, at once: pushes go out, but no rule applies and `requests` does not
    // list it. The client key is filled in; a variable left out counts as empty, 0 or false.
    Response call(const QString &email, const QString &operation, const QVariantMap &variables = {});
    // The same for an upload handler; the client id is filled in.
    Response upload(const QString &email, const QString &handler, const QString &fileName,
                    const QByteArray &bytes, const QVariantMap &variables = {});

    // Look-ups in the present state, seeded or not. Each throws std::runtime_error when nothing matches.
    Account account(const QString &email) const;
    Room room(const QString &name) const;
    Card card(const QString &text) const; // the newest with that text or question
    // How many cards, comments and rooms the user has written with that text, question or name.
    int written(const QString &email, const QString &text) const;

    // Whether a device of that user is connected and has sent its token, so that a push would reach it.
    bool isReachable(const QString &email) const;
    // An access token of "google" or "facebook", as if the user had gone through the consent page.
    QString accessToken(const QString &provider);

private:
    Response respond(const Request &request);

    Script m_script;
    std::unique_ptr<HttpServer> m_server;
    std::unique_ptr<World> m_world;
    std::unique_ptr<SocialProviders> m_providers;
};

} // namespace demo
