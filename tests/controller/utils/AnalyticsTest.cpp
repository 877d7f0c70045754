/*
 * Checks which usage reports reach the fake analytics services: when the session starts, how often
 * a user is identified, and who is left out.
 */
#include "controller/utils/ga/GAUtil.h"
#include "controller/utils/mixpanel/MixpanelUtil.h"
#include "model/model/ApplicationModel.h"
#include "support/FakeDevice.h"
#include "support/Test.h"

class AnalyticsTest : public QObject
{
    Q_OBJECT

    static void become(const QString &clientId)
    {
        ApplicationModel::instance().userInfo()->setKamroClientId(clientId);
    }

private slots:
    // Runs after each test, even a failed one, so the excluded ids do not reach the next.
    void cleanup() { qunsetenv("KAMRO_ANALYTICS_EXCLUDED_IDS"); }

    void theSessionStartsWithTheFirstReportThatIsSupported()
    {
        const FakeDevice device;
        FakeGoogleAnalytics &analytics = fake<FakeGoogleAnalytics>();

        analytics.supported = false;
        GAUtil::visitView("unsent");
        analytics.supported = true;
        // An empty room id starts the session but leaves no event of its own, as the last
        // comparison shows.
        GAUtil::visitRoom("");
        QCOMPARE(analytics.sessions.size(), 1);
        GAUtil::visitView("wall");
        GAUtil::visitRoom("12");

        QCOMPARE(analytics.sessions.size(), 1);
        QCOMPARE(analytics.screenViews + analytics.events, (QStringList{"wall", "visit/room/12"}));
    }

    void eachUserIsIdentifiedOnceAndAnExcludedOneNever()
    {
        // Blanks and the trailing comma are tolerated, and ids are compared whole: 7 is reported
        // although 17 and 70 contain it.
        qputenv("KAMRO_ANALYTICS_EXCLUDED_IDS", "17, 70,");
        const FakeDevice device;

        become("7");
        MixpanelUtil::trackAddGroup();
        MixpanelUtil::trackAddCard();
        become("70");
        MixpanelUtil::trackAddComment();
        GAUtil::visitView("unsent");
        become("8");
        MixpanelUtil::trackJoinGroup();
        // A user without an id is not identified, yet the screen view is still sent.
        become({});
        GAUtil::visitView("login");

        QCOMPARE(fake<FakeMixpanel>().identified, (QStringList{"7", "8"}));
        QCOMPARE(fake<FakeMixpanel>().events, (QStringList{"Add group", "Add card", "Join group"}));
        QCOMPARE(fake<FakeGoogleAnalytics>().screenViews, QStringList{"login"});
    }
};

KAMRO_TEST(AnalyticsTest)
#include "AnalyticsTest.moc"
