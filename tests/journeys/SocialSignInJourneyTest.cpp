/*
 * Drives sign-in through a provider's web page, once per data row, against a demo service. Each
 * row names a button, a device, the page's expected top edge and the user who should end up signed
 * in. The page is opened twice: the first is dismissed with back, the second is accepted from the
 * keyboard, after which the rooms and the signed-in user are checked.
 */
#include "model/model/ApplicationModel.h"
#include "support/view/Journey.h"

namespace {

bool showsConsentPage(Journey &journey)
{
    return journey.waitUntil([&] {
        const QObject *page = journey.value("webView", "item").value<QObject *>();
        // A null page counts as "not yet", so the wait goes on until the item exists, has its
        // title and has finished loading.
        return page && page->property("title").toString().startsWith("Continue with")
               && !page->property("loading").toBool();
    });
}

} // namespace

class SocialSignInJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void signsInThroughTheProvidersPage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("name");

        QTest::newRow("Google") << "runLoginViaGoogle"
                                << "android" << 44 << "Maya Levin";
        QTest::newRow("Facebook") << "runLoginViaFacebook"
                                  << "ios" << 64 << "Omar Haddad";
    }

    void signsInThroughTheProvidersPage()
    {
        QFETCH(QString, button);
        QFETCH(QString, device);
        demo::DemoService service;
        Journey journey(service);
        fake<FakeRuntime>().play(device);
        journey.start();
        journey.tap("goToLogin");

        // Going back closes the page and leaves the screen as it was.
        journey.tap(button);
        QVERIFY(showsConsentPage(journey));
        QTEST(journey.value("webView", "y").toInt(), "top");
        journey.pressBack();
        QVERIFY(journey.seesNo("webView"));

        journey.tap(button);
        QVERIFY(showsConsentPage(journey));
        journey.screenshot("SignInWebView");
        // "Allow" has the focus, once the page's process has got round to it.
        QVERIFY(journey.waitUntil([&] {
            // The page's absence ends the wait. A Return sent too early does no harm, as the next
            // round sends another half a second later.
            if (!journey.item("webView"))
                return true;
            journey.press(Qt::Key_Return);
            QTest::qWait(500);
            return false;
        }));

        QVERIFY(journey.reaches("RoomsView"));
        QTEST(ApplicationModel::instance().userInfo()->kamroFullName(), "name");
    }
};

KAMRO_TEST(SocialSignInJourneyTest)
#include "SocialSignInJourneyTest.moc"
