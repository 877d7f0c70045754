/*
 * Changes a user's name and picture, and leaves the screen with changes unsaved, through the same
 * taps that a user makes. Both tests enter by openProfile(), which needs a client that is already
 * signed in.
 */
#include "model/model/ApplicationModel.h"
#include "support/app/Pictures.h"
#include "support/view/Journey.h"

namespace {

void openProfile(Journey &journey)
{
    QVERIFY(journey.reaches("RoomsView"));
    journey.tap("isMenuOpened");
    journey.tap("profile");
    QVERIFY(journey.sees("userName"));
}

} // namespace

class ProfileJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void aNewNameAndAvatarSurviveARestart()
    {
        demo::DemoService service;
        const auto storage = std::make_shared<FakeStorage>();
        {
            // The inner scope ends the first client before the second starts. The service and the
            // storage are declared outside it and pass from one to the other.
            Journey journey(service, storage);
            journey.storeSignIn();
            journey.start();
            openProfile(journey);

            fake<FakeMediaPicker>().queueFile(pictures::file("me.jpg", pictures::jpeg({400, 300}, 6)));
            journey.tap("chooseAvatar");
            journey.screenshot("ChooseAvatarCallout");
            journey.tap("getGalleryImage");
            QVERIFY(journey.sees("userImage"));
            journey.fill("userName", "Maya Green");
            journey.screenshot("ProfileView");
            journey.tap("saveProfileSettings");
            QVERIFY(journey.showsToast("Profile updated"));
            journey.tap("isMenuOpened");
            QVERIFY(journey.sees("=Maya Green"));
        }

        Journey journey(service, storage);
        // No storeSignIn() this time: the sign-in has to come from the shared storage.
        journey.start();
        openProfile(journey);
        QCOMPARE(journey.value("userName", "text"), "Maya Green");
        QVERIFY(
            journey.waitUntil([&] { return journey.value("chooseAvatar/userAvatar", "isReady").toBool(); }));
    }

    void leavingWithChangesAsksFirst()
    {
        demo::DemoService service;
        Journey journey(service);
        journey.storeSignIn();
        journey.start();
        openProfile(journey);

        journey.fill("userName", "Someone else");
        journey.tap("goBack");
        journey.tap("cancel");
        QCOMPARE(journey.value("userName", "text"), "Someone else");
        // The same question, reached by the back key after the toolbar's button; this time it is
        // accepted.
        journey.pressBack();
        journey.tap("ok");

        QVERIFY(journey.reaches("RoomsView"));
        // The model must still hold the old name, not just the screen.
        QCOMPARE(ApplicationModel::instance().userInfo()->kamroFullName(), "Maya Levin");
    }
};

KAMRO_TEST(ProfileJourneyTest)
#include "ProfileJourneyTest.moc"
