#include "model/consts/Constants.h"
#include "model/model/LocaleModel.h"
#include "support/view/Journey.h"

namespace {

QString text(const QString &shown)
{
    return "=" + shown;
}

QString tile(const QString &name)
{
    return "selectRoom/" + text(name);
}

bool opensRooms(Journey &journey)
{
    journey.storeSignIn();
    journey.start();
    return journey.sees(tile(demo::rooms::garden));
}

} // namespace

class RoomsJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void showsRefreshesAndOpensRooms()
    {
        demo::DemoService service;
        Journey journey(service);
        QVERIFY(opensRooms(journey));
        QVERIFY(journey.sees("=12 members"));
        QVERIFY(journey.sees("=1 member"));
        QVERIFY(journey.sees("unread/=14"));
        QCOMPARE(journey.items("unread").size(), 3);
        journey.screenshot("Rooms");

        service.call(demo::people::maya, "joinaroom", {{"code", demo::rooms::joinCode}});
        journey.drag("roomsList", {0, 280});
        QVERIFY(journey.sees(tile(demo::rooms::toJoin)));

        journey.resize(800, 1280);
        QCOMPARE(journey.items("selectRoom").at(5)->y(), journey.items("selectRoom").first()->y());
        journey.screenshot("RoomsTablet");

        journey.tap(tile(demo::rooms::chess));
        QVERIFY(journey.reaches("CardsView"));
    }

    void createsRenamesAndDeletesARoom()
    {
        demo::DemoService service;
        Journey journey(service);
        QVERIFY(opensRooms(journey));

        // A room whose menu was dismissed is not the one that gets edited.
        journey.rightClick(tile(demo::rooms::garden));
        QVERIFY(journey.sees("editRoom"));
        journey.pressBack();
        journey.tap("forceShowGroupMenu");
        journey.screenshot("RoomsAddPanel");
        journey.tap("addRoom");
        journey.tap("saveRoom");
        QVERIFY(journey.sees(text(localeText("EditRoomView.emptyKamroName"))));
        journey.tap("ok");

        journey.fill("kamroName", "Choir");
        journey.press(Qt::Key_Return);
        QVERIFY(journey.sees(text(localeText("EditRoomView.emptyKamroCategory"))));
        journey.tap("ok");
        journey.tap("selectedCategory");
        QVERIFY(journey.sees("category"));
        journey.screenshot("RoomCategories");
        journey.tap("category");
        journey.tap("saveRoom");
        QVERIFY(journey.sees(tile("Choir")));
        QVERIFY(journey.sees(tile(demo::rooms::garden)));
        QCOMPARE(fake<FakeMixpanel>().events, QStringList{"Add group"});

        journey.longPress(tile("Choir"));
        QVERIFY(journey.sees("editRoom") && !journey.item("leaveRoom"));
        journey.screenshot("RoomMenu");
        journey.tap("editRoom");
        journey.fill("kamroName", "Chamber choir");
        journey.screenshot("EditRoom");
        journey.pressBack();
        journey.tap("cancel");
        journey.tap("saveRoom");

        journey.rightClick(tile("Chamber choir"));
        journey.tap("removeRoom");
        journey.tap("ok");
        QVERIFY(journey.seesNo(tile("Chamber choir")));
        QVERIFY(journey.showsToast(localeText("Command.roomDeleted")));
    }

    void joinsFromAnEmptyListAndLeaves()
    {
        demo::DemoService service;
        Journey journey(service);
        service.answer("GetRooms_login", "[]");
        journey.storeSignIn();
        journey.start();
        QVERIFY(journey.sees(text(localeText("RoomsView.empty"))));
        journey.screenshot("RoomsEmpty");

        journey.tap("goToJoinRoom");
        journey.fill("joinRoomCode", "000000");
        journey.screenshot("JoinRoom");
        journey.tap("joinRoom");
        QVERIFY(journey.showsToast(localeText("Command.wrongCodeAlert")));
        journey.fill("joinRoomCode", demo::rooms::joinCode);
        journey.press(Qt::Key_Return);
        QVERIFY(journey.reaches("CardsView"));
        QCOMPARE(fake<FakeMixpanel>().events, QStringList{"Join group"});
        journey.pressBack();

        journey.rightClick(tile(demo::rooms::toJoin));
        QVERIFY(journey.sees("leaveRoom") && !journey.item("editRoom") && !journey.item("removeRoom"));
        journey.tap("leaveRoom");
        journey.tap("ok");
        QVERIFY(journey.seesNo(tile(demo::rooms::toJoin)));
    }

    void sideMenuLeadsToHelpAndOut()
    {
        demo::DemoService service;
        Journey journey(service);
        QVERIFY(opensRooms(journey));

        journey.tap("isMenuOpened");
        QVERIFY(journey.sees("menuGroup/=Maya Levin"));
        journey.screenshot("RoomsSideMenu");
        journey.pressBack();
        QVERIFY(journey.seesNo("menuGroup"));
        QVERIFY(!fake<FakeRuntime>().isInBackground);
        journey.pressBack();
        QVERIFY(fake<FakeRuntime>().isInBackground);

        journey.tap("isMenuOpened");
        journey.tap("help");
        QCOMPARE(fake<FakeRuntime>().openedUrls, QList{QUrl(Constants::HELP_URL())});
        QVERIFY(journey.seesNo("menuGroup"));

        journey.tap("isMenuOpened");
        journey.tap("logout");
        QVERIFY(journey.reaches("LoginView"));
    }
};

KAMRO_TEST(RoomsJourneyTest)
#include "RoomsJourneyTest.moc"
