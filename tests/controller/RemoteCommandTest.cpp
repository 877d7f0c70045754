/*
 * Runs Probe, a small remote command, against a demo service that fails or drops its calls, and
 * checks the busy flag, the toasts, the log and the error reports. The tests wait for a visible
 * effect of the reply before they check that something did not happen.
 */
#include "controller/command/RemoteCommand.h"

#include "controller/AppViewNavigator.h"
#include "controller/command/UtilityCommands.h"
#include "model/model/ApplicationModel.h"
#include "support/app/Client.h"

using kit::commandEvent;
using kit::Commands;

namespace {

class Probe : public RemoteCommand
{
    void execute() override
    {
        RemoteCommand::execute();
        service().getCategories(handler([this] { onComplete(); }), handler([this] { fail("It failed"); }));
        // Half a second is less than the 1s by which the log-out test advances the clock, so a
        // timer that outlived the log-out would show its toast there.
        later(500ms, [] { PopupUtil::showToast("Later"); });
    }
};

bool isBusy()
{
    return ApplicationModel::instance().isAppBusy();
}

} // namespace

class RemoteCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void eachFailureShowsOnceAheadOfTheFaultEvent()
    {
        demo::DemoService service;
        Client client(service);
        service.fail("GetCategories", 500, {}, demo::Calls::All);
        // Probe's failure leads to EmptyCommand, whose completion leads to the toast "Next".
        const auto next = commandEvent<EmptyCommand>({}, commandEvent<DisplayToastCommand>(QString("Next")));
        const auto event = commandEvent<Probe>({}, {}, next);

        // In the third round the app is not in front: the failure's own toast is left out, but the
        // fault event still runs.
        for (const bool isInFront : {true, true, false}) {
            ApplicationModel::instance().setIsAppActivated(isInFront);
            Commands::run(event);
            QVERIFY(isBusy());
            QVERIFY(test::waitUntil([] { return !isBusy(); }));
        }

        QCOMPARE(client.toasts.join(','), "It failed,Next,It failed,Next,Next");
        QVERIFY(client.hasLogged("ERROR: It failed"));
    }

    void aLostCallIsReportedButALostReportIsNot()
    {
        demo::DemoService service;
        Client client(service);
        client.storeSignIn();
        client.start();
        // Only one call is dropped, so the marker's call further down gets its reply.
        service.drop("GetCategories");
        service.drop("LogErrors", demo::Calls::All);

        Commands::run<Probe>();

        QVERIFY(test::waitUntil([&] { return client.hasLogged("GetGate.svc/LogErrors;"); }));
        // Anything that the lost report had started would arrive before this call's reply does.
        const auto marker = commandEvent<Probe>();
        Commands::run(marker);
        QVERIFY(test::waitUntil([&] { return marker->state == kit::EventState::COMPLETE; }));
        QCOMPARE(service.requests("LogErrors").size(), 1);
        QCOMPARE(service.requests("LogErrors").first()["errStr"], "2032");
    }

    void aLogOutCallsOffRepliesAndTimers()
    {
        demo::DemoService service;
        Client client(service);
        client.storeSignIn();
        client.start();
        service.fail("GetCategories");
        Commands::run<Probe>();

        AppViewNavigator::instance().activeState()->logOut();

        QVERIFY(!isBusy());
        // The failed reply has to arrive first, or the empty toast list would prove nothing.
        QVERIFY(test::waitUntil([&] { return client.hasLogged("ERROR :: code: 500"); }));
        fake<FakeClock>().advance(1s);
        QCOMPARE(client.toasts, QStringList());
        QCOMPARE(client.view(), "LoginView");
    }
};

KAMRO_TEST(RemoteCommandTest)
#include "RemoteCommandTest.moc"
