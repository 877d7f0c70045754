/*
 * Runs the client against a local demo service and saves the profile's name and picture, then
 * checks the requests, the toasts and the stored sign-in. ProfileClient signs in and starts in its
 * constructor; its helpers then walk from the rooms list to the profile and, if wanted, pick a
 * picture. Name and picture are saved by one call but succeed or fail separately, which is what
 * the tests tell apart.
 */
#include "controller/command/interfaces/UploadObjects.h"
#include "controller/helper/upload/UploadQueue.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LocaleModel.h"
#include "model/model/RoomsModel.h"
#include "model/vo/viewVO/rooms/ProfileViewVO.h"
#include "model/vo/viewVO/rooms/RoomListViewVO.h"
#include "support/app/Client.h"
#include "support/app/Pictures.h"

namespace {

constexpr char AVATARS[] = "Avattar.ashx";

struct ProfileClient : Client
{
    explicit ProfileClient(demo::DemoService &service)
        : Client(service)
    {
        storeSignIn();
        start();
    }

    [[nodiscard]] bool open()
    {
        if (!reaches("RoomsView"))
            return false;
        RoomsModel::instance().roomListViewVO()->goToProfile();
        return reaches("ProfileView");
    }

    // The picture is queued before the camera is asked for it. The result is true once the profile
    // counts the picture as unsaved work, so a save that follows has something to upload.
    [[nodiscard]] bool openAndPick()
    {
        if (!open())
            return false;
        fake<FakeMediaPicker>().queueStream(pictures::jpeg());
        profile().getCameraImage();
        return test::eventually([] { return profile().hasUnsavedWork(); });
    }

    static ProfileViewVO &profile() { return *RoomsModel::instance().profileViewVO(); }
};

} // namespace

class ProfileTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyAChangedNameIsSentAndOnlyOnce()
    {
        demo::DemoService service;
        ProfileClient client(service);
        ProfileViewVO &profile = client.profile();
        QVERIFY(client.open());

        profile.setUserName("  ");
        profile.saveProfileSettings();
        QCOMPARE(client.toasts, QStringList{localeText("Profile.EmptyName")});
        // This is the name already stored, so saving it sends nothing; the single request counted
        // at the end belongs to the changed name.
        profile.setUserName("Maya Levin");
        profile.saveProfileSettings();

        QVERIFY(client.open());
        profile.setUserName(" Maya L ");
        profile.saveProfileSettings();
        // The second save comes while the first may still be out and must not send the name again.
        // The text typed after it must not reach the stored name either.
        profile.saveProfileSettings();
        profile.setUserName("Typed later");

        QVERIFY(client.showsToast("Profile updated"));
        QCOMPARE(service.requests("EditPersonal").size(), 1);
        QCOMPARE(LoginInfoVO::getFromLocal()->kamroFullName(), " Maya L ");
    }

    void aFailedNameDoesNotStopThePicture()
    {
        demo::DemoService service;
        ProfileClient client(service);
        QVERIFY(client.openAndPick());
        // Only the name request fails. The picture still has to arrive, so the stored avatar fills
        // while the stored name stays Maya Levin, and the one toast is about the name.
        service.fail("EditPersonal");

        client.profile().setUserName("Maya L");
        client.profile().saveProfileSettings();

        QVERIFY(client.showsToast(localeText("Command.profileSettingsServerFault")));
        QVERIFY(test::eventually([] { return !LoginInfoVO::getFromLocal()->kamroAvatar().isEmpty(); }));
        QCOMPARE(LoginInfoVO::getFromLocal()->kamroFullName(), "Maya Levin");
        QCOMPARE(client.toasts.size(), 1);
    }

    void anEmptyReplyKeepsTheAvatar()
    {
        demo::DemoService service;
        ProfileClient client(service);
        QVERIFY(client.reaches("RoomsView"));
        LoginInfoVO &user = *ApplicationModel::instance().userInfo();
        // The file name stands both in the path and in the query. Only the one in the path may get
        // the E_ prefix for the large picture, so replacing every match would spoil the query.
        user.setKamroAvatar("http://host/7/mainpic.jpg?v=/mainpic.jpg");
        QVERIFY(client.openAndPick());
        QCOMPARE(client.profile().largeAvatar(), "http://host/7/E_mainpic.jpg?v=/mainpic.jpg");
        service.answer(AVATARS, "");

        client.profile().saveProfileSettings();

        QVERIFY(client.showsToast(localeText("Command.fileUploading.faultNew")));
        QCOMPARE(user.kamroAvatar(), client.profile().userAvatar());
        QCOMPARE(client.toasts.size(), 1);
    }

    void openingCancelsOnlyItsOwnWaitingUpload()
    {
        demo::DemoService service;
        ProfileClient client(service);
        // With the uploader stalled, the two uploads of the other screen stay in the queue ahead
        // of the one the profile adds.
        service.stall("Uploader.ashx");
        const ProfileViewVO otherScreen;
        const auto record = std::make_shared<UploadingFileVO>(pictures::file());
        record->setUploadUrl(service.url().toString() + "Uploader.ashx");
        int ended = 0;
        // The same record is queued twice, so each entry has to end by itself for the count to
        // reach 2.
        for (int upload = 0; upload < 2; ++upload)
            UploadQueue::instance().add(otherScreen, record,
                                        {.started = [] {}, .ended = [&](auto) { ++ended; }});
        QVERIFY(client.openAndPick());
        client.profile().saveProfileSettings();

        // Opening the profile again drops its waiting picture. Once the service is restored, the
        // other screen's two uploads end, the queue is empty and no avatar request has gone out.
        QVERIFY(client.open());
        QVERIFY(!client.profile().hasUnsavedWork());
        service.restore();

        QVERIFY(test::waitUntil([&] { return ended == 2; }));
        QVERIFY(!UploadQueue::instance().currentUploadFile());
        QVERIFY(service.requests(AVATARS).isEmpty());
    }
};

KAMRO_TEST(ProfileTest)
#include "ProfileTest.moc"
