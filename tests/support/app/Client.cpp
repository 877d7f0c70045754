/*
 * Drives the whole application inside the test process. The service's settings live in the process
 * environment between constructor and destructor, a sign-in is persisted before start(), and links
 * and the back key arrive as signals of the fake runtime. Results are read from the application's
 * singletons, by polling where they may come late.
 */
#include "support/app/Client.h"

#include "controller/AppViewNavigator.h"
#include "controller/mobileClient.h"
#include "controller/utils/logger/Log.h"
#include "model/model/ApplicationModel.h"
#include "support/app/ClientProcess.h"

Client::Client(demo::DemoService &service, std::shared_ptr<FakeStorage> storage)
    : AppFixture(std::move(storage))
    , service(service)
{
    for (const auto [name, value] : service.environment().asKeyValueRange())
        qputenv(qPrintable(name), value.toUtf8());
}

Client::~Client()
{
    // The variables belong to the process, so without this the next test would inherit this
    // service's settings.
    for (const QString &name : service.environment().keys())
        qunsetenv(qPrintable(name));
}

void Client::storeSignIn(const QString &email)
{
    const demo::Account account = service.account(email);
    LoginInfoVO record;
    record.setKamroClientId(QString::number(account.id));
    record.setKamroSpecialKey(account.key);
    record.setKamroFullName(account.name);
    record.credentials()->setEmail(email);
    record.credentials()->setPassword(demo::people::password);
    record.persist();
}

void Client::start(const QStringList &arguments)
{
    // The signal comes second because it reaches only the slots that are connected when it is
    // emitted.
    mobileClient::instance().start();
    emit fake<FakeRuntime>().invoked(arguments.isEmpty() ? "standard" : "openUrl", arguments);
}

void Client::openLink(const QString &link)
{
    emit fake<FakeRuntime>().invoked("openUrl", {link});
}

bool Client::startInRoom(const QString &room, const QString &email)
{
    storeSignIn(email);
    start({ClientProcess::linkTo(service.room(room))});
    return reaches("CardsView");
}

QString Client::view() const
{
    // Without an active state this answers an empty string, so reaches() can poll before the first
    // screen exists.
    const BaseViewStateVO *state = AppViewNavigator::instance().activeState();
    return state ? state->view() : QString();
}

bool Client::reaches(const QString &view)
{
    return test::eventually(
        [&] { return this->view() == view && !ApplicationModel::instance().isAppBusy(); });
}

bool Client::showsToast(const QString &text)
{
    // The whole toast has to match, whereas hasLogged() accepts a part of the log.
    return test::eventually([&] { return toasts.contains(text); });
}

bool Client::hasLogged(const QString &text) const
{
    return Log::instance().logText().contains(text);
}

void Client::pressBack()
{
    emit fake<FakeRuntime>().backKeyPressed();
}
