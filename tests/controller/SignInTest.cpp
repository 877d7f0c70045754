/*
 * Signs in by password, Google or Facebook against a demo service and checks the messages, the
 * requests sent and what is stored or logged. AtLogin brings a client to its sign-in screen and
 * plays the web view: a social sign-in offers a page URL, redirectAfter loads it with the user's
 * decision, and the redirect is handed to intercept, which carries the sign-in on. The page URL
 * must be read while that sign-in is still open, as it is empty once the attempt has ended.
 */
#include "controller/AppViewNavigator.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LocaleModel.h"
#include "model/model/LoginModel.h"
#include "model/vo/viewVO/login/IntroViewVO.h"
#include "model/vo/viewVO/login/LoginViewVO.h"
#include "support/app/Client.h"

#include <QDirIterator>

namespace {

// A client on its sign-in screen, with the test in the web view's place.
struct AtLogin : Client
{
    explicit AtLogin(demo::DemoService &service)
        : Client(service)
    {
        start();
        LoginModel::instance().introViewVO()->goToLogin();
    }

    // Where the provider sends the web view after the user's decision.
    QUrl redirectAfter(const QString &decision)
    {
        // The response handler writes to this local by reference, so the wait has to happen before
        // returning. The result is an empty URL if the loader does not finish in time or no
        // Location header comes.
        QUrl redirect;
        platform::HttpLoader loader;
        // The decision is appended with "&", so the page URL must already carry a query.
        loader.load({.url = QUrl(social.pageUrl() + "&decision=" + decision)},
                    [&](const platform::HttpResponse &response) {
                        for (const auto &[name, value] : response.headers)
                            redirect = name.toLower() == "location" ? QUrl(value) : redirect;
                    });
        return test::waitUntil([&] { return !loader.running(); }) ? redirect : QUrl();
    }

    void logOut() { AppViewNavigator::instance().activeState()->logOut(); }

    LoginViewVO &login = *LoginModel::instance().loginViewVO();
    // Taken from login, so it has to be declared after it: members are initialised in the order of
    // their declaration.
    SocialSignIn &social = *login.social();
};

} // namespace

class SignInTest : public QObject
{
    Q_OBJECT

private slots:
    void aFailedSignInSaysWhyAndStoresNothing_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("message");

        // A client id is present, yet a status other than "ok" refuses the sign-in, and the status
        // text itself is what the user sees.
        QTest::newRow("refused") << "<r><status>Go away</status><kamroClientId>5</kamroClientId></r>"
                                 << "Go away";
        QTest::newRow("no client id") << "<r><status>ok</status></r>"
                                      << "Command.fail.login.alert";
        QTest::newRow("malformed") << "<r>"
                                   << "Command.fail.login.alert";
        QTest::newRow("lost") << ""
                              << "Command.fail.connectionError.alert";
    }

    void aFailedSignInSaysWhyAndStoresNothing()
    {
        QFETCH(QString, reply);
        QFETCH(QString, message);
        demo::DemoService service;
        AtLogin client(service);
        // An empty reply stands for a lost connection, not for an empty body.
        if (reply.isEmpty())
            service.drop("Newer_CheckUserNew");
        else
            service.answer("Newer_CheckUserNew", reply.toUtf8());
        client.login.setEmail(demo::people::maya);
        client.login.setPassword("typed");

        client.login.runLoginViaKamro();

        // The message column holds either a locale key or plain text: "Go away" is no key and
        // falls back to itself.
        QVERIFY(client.showsToast(LocaleModel::instance().getStringOrDefault(message, message)));
        QVERIFY(client.reaches("LoginView"));
        QCOMPARE(client.login.password(), "typed");
        QVERIFY(!ApplicationModel::instance().userInfo()->isSignedIn());
        QVERIFY(client.storage->secrets.isEmpty());
    }

    void onlyTheRedirectOfThisRequestIsAccepted()
    {
        demo::DemoService service;
        AtLogin client(service);
        client.social.runLoginViaGoogle();
        const QUrl earlier = client.redirectAfter("allow");
        // A second start replaces the first, so the redirect kept in earlier now belongs to a
        // request that is no longer current.
        client.social.runLoginViaGoogle();
        QUrl elsewhere = client.redirectAfter("allow");
        elsewhere.setPath(elsewhere.path() + "x");

        // This check comes first because the next one ends the sign-in. A URL with another path is
        // not taken, while the earlier redirect is taken but only closes the page, with no token
        // requested.
        QVERIFY(!client.social.intercept(elsewhere));
        QVERIFY(client.social.intercept(earlier));

        QVERIFY(client.social.pageUrl().isEmpty());
        QVERIFY(service.requests("google/o/oauth2/token").isEmpty());
    }

    void aSocialSignInCarriesNothingOfTheUserBefore()
    {
        demo::DemoService service;
        AtLogin client(service);
        ApplicationModel::instance().userInfo()->credentials()->setEmail("before@example.org");
        // The profile has no email, so the address set above would show up in the registration if
        // it were carried over.
        service.answer("google/oauth2/v1/userinfo", R"({"id":"1","name":"New"})");

        client.social.runLoginViaGoogle();
        QVERIFY(client.social.intercept(client.redirectAfter("allow")));

        QVERIFY(test::waitUntil([&] { return !service.requests("RegisterGoogle").isEmpty(); }));
        const demo::Request sent = service.requests("RegisterGoogle").first();
        QCOMPARE(QStringList({sent["Email"], sent["FullName"], sent["Password"]}),
                 QStringList({"", "New", "G"}));
        QVERIFY(!sent["accessTokens"].isEmpty() && !client.hasLogged(sent["accessTokens"]));
    }

    void aProviderThatFailsIsReported()
    {
        demo::DemoService service;
        AtLogin client(service);
        for (const char *step : {"google/o/oauth2/token", "google/oauth2/v1/userinfo"}) {
            // Both steps give the same message, so a toast left from the first pass would satisfy
            // the second.
            client.toasts.clear();
            // This fails a single call, so in the second pass the token step succeeds and the
            // profile step is reached.
            service.fail(step);

            client.social.runLoginViaGoogle();
            client.social.intercept(client.redirectAfter("allow"));

            QVERIFY(client.showsToast(localeText("Command.fail.login.alert")));
            QVERIFY(client.social.pageUrl().isEmpty());
        }
    }

    void facebookRemembersItsUserUntilALogOutEvenIfRevokingFails()
    {
        demo::DemoService service;
        AtLogin client(service);
        // Facebook sign-ins are registered through this operation too. Its one failure leaves the
        // user approved by Facebook but not signed in here.
        service.fail("RegisterGoogle");
        client.social.runLoginViaFacebook();
        client.social.intercept(client.redirectAfter("allow"));
        QVERIFY(client.showsToast(localeText("Command.fail.login.alert")));
        client.login.goBack();
        LoginModel::instance().introViewVO()->goToLogin();

        // No redirect is supplied this time: the remembered token is enough to reach the rooms,
        // and both registrations carry the same one.
        client.social.runLoginViaFacebook();
        QVERIFY(client.reaches("RoomsView"));
        const QString token = service.requests("RegisterGoogle").first()["accessTokens"];
        QCOMPARE(service.requests("RegisterGoogle").last()["accessTokens"], token);

        service.drop("facebook/me/permissions");
        client.logOut();
        client.social.runLoginViaFacebook();
        // A page to load means that Facebook's user must decide again, although the call that
        // revokes the token was dropped.
        QVERIFY(!client.social.pageUrl().isEmpty());
        QVERIFY(test::waitUntil([&] { return !service.requests("facebook/me/permissions").isEmpty(); }));
        QCOMPARE(service.requests("facebook/me/permissions").first()["access_token"], token);
    }

    void aSignInLeavesNoSecretInAStoreAFileOrTheLog_data()
    {
        QTest::addColumn<QString>("way");
        for (const char *way : {"password", "google", "facebook"})
            QTest::newRow(way) << way;
    }

    void aSignInLeavesNoSecretInAStoreAFileOrTheLog()
    {
        QFETCH(QString, way);
        demo::DemoService service;
        AtLogin client(service);
        if (way == "password") {
            client.login.setEmail(demo::people::maya);
            client.login.setPassword(demo::people::password);
            client.login.runLoginViaKamro();
        } else {
            way == "google" ? client.social.runLoginViaGoogle() : client.social.runLoginViaFacebook();
            QVERIFY(client.social.intercept(client.redirectAfter("allow")));
        }
        QVERIFY(client.reaches("RoomsView"));

        // Either provider's access token travels in the same field of the registration request.
        const QString secret = way == "password" ? QString(demo::people::password)
                                                 : service.requests("RegisterGoogle").first()["accessTokens"];
        QVERIFY(!secret.isEmpty());
        QVERIFY(!client.hasLogged(secret));
        // With no stores at all, the loop below would pass without having looked at anything.
        QVERIFY(!client.storage->stores.isEmpty());
        for (const auto [name, store] : client.storage->stores.asKeyValueRange())
            QVERIFY2(!QJsonDocument(store).toJson().contains(secret.toUtf8()), qPrintable(name));
        // The client's directory is searched with its subdirectories, byte by byte, and a failure
        // names the file.
        for (QDirIterator files(client.storage->directory.path(), QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
        }
    }
};

KAMRO_TEST(SignInTest)
#include "SignInTest.moc"
