/*
 * Emits push events from a fake plugin into a running client and checks what follows: the target
 * kept in ApplicationModel, the notice posted again, or the requests that reach the demo service.
 * The device that FakeRuntime plays decides which payload form is understood, so a test sets it
 * before it emits the event. The payloads are written with single quotes and pass through json()
 * first.
 */
#include "controller/helper/notification/NotificationController.h"

#include "model/consts/AppConst.h"
#include "model/model/ApplicationModel.h"
#include "model/model/LoginModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/InvokeDataVO.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"
#include "model/vo/viewVO/login/LoginViewVO.h"
#include "support/FakePush.h"
#include "support/app/Client.h"

namespace {

QJsonObject json(const QString &text)
{
    // Single quotes keep the payloads readable, and an escaped one becomes an escaped double
    // quote: {'data':'{\'courseId\':7}'} turns into {"data":"{\"courseId\":7}"}. A payload
    // therefore cannot hold an apostrophe as text. What does not parse to an object ends as an
    // empty one.
    return kit::parseJson(text.toUtf8().replace('\'', '"')).toObject();
}

QJsonObject androidPush(const QJsonObject &target)
{
    // The target goes in as JSON text, not as a nested object, which the Android reader refuses,
    // as the row "data is no text" shows.
    return {{"data", kit::toText(target)}, {"contentTitle", "Title"}, {"contentText", "Text"}};
}

} // namespace

class NotificationControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void readsEachPayloadForm_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("room");

        QTest::newRow("data") << "android"
                              << R"({'data':'{\'courseId\':7}'})"
                              << "7";
        QTest::newRow("parameters") << "android"
                                    << R"({'parameters':{'data':'{\'courseId\':7}'}})"
                                    << "7";
        QTest::newRow("data is no text") << "android"
                                         << "{'data':{'courseId':7}}"
                                         << "none";
        QTest::newRow("data is no JSON") << "android"
                                         << "{'data':'{'}"
                                         << "none";
        QTest::newRow("aps") << "ios"
                             << "{'aps':{'data':{'courseId':7}}}"
                             << "7";
        // Here userInfo is itself JSON text and holds data directly, with no aps around it.
        QTest::newRow("userInfo") << "ios"
                                  << R"({'userInfo':'{\'data\':{\'courseId\':7}}'})"
                                  << "7";
        QTest::newRow("the other phone's") << "ios"
                                           << R"({'data':'{\'courseId\':7}'})"
                                           << "none";
    }

    void readsEachPayloadForm()
    {
        QFETCH(QString, device);
        QFETCH(QString, payload);
        demo::DemoService service;
        Client client(service);
        fake<FakeRuntime>().play(device);
        client.start();

        emit fake<FakePush>().broughtToForeground(json(payload));

        const auto target = ApplicationModel::instance().invokeData;
        // A refused payload leaves no target, which the rows write as "none"; the number 7 is read
        // back as the text "7".
        QTEST(target ? target->courseId() : "none", "room");
        QCOMPARE(client.view(), "IntroView");
    }

    void postsAPushAgainInEachPhonesWay()
    {
        demo::DemoService service;
        Client client(service);
        client.start();
        const qint64 now = fake<FakeClock>().now().toSecsSinceEpoch();
        // A reference to the live list, so the notices posted by the events below appear in it.
        const auto &posted = fake<FakePush>().posted;

        emit fake<FakePush>().receivedInForeground(androidPush(json("{'pushId':41}")));
        fake<FakeRuntime>().play("ios");
        emit fake<FakePush>().receivedInForeground(json("{'aps':{'alert':'Alert','data':{'pushId':'x'}}}"));
        // A push received in the background is not posted again, so the count below stays at 2.
        emit fake<FakePush>().receivedInBackground(json("{'aps':{'alert':'Alert','data':{}}}"));

        QCOMPARE(posted.size(), 2);
        QVERIFY(posted[0].title == "Title" && posted[0].message == "Text" && posted[0].id == 41);
        // The iOS payload has no title, so its alert serves as both title and message, and the
        // pushId "x", which is no number, gives the id 0.
        QVERIFY(posted[1].title == "Alert" && posted[1].message == "Alert" && posted[1].id == 0);
        // The clock is a fake one, so the delays are exact: 10 seconds on Android and 2 on iOS.
        QCOMPARE(QList({posted[0].fireTime - now, posted[1].fireTime - now}), QList<qint64>({10, 2}));
    }

    void refreshesWhatAPushConcerns_data()
    {
        // Holds the fields in which the push departs from the selected card, so "{}" is a push
        // about that very card.
        QTest::addColumn<QString>("differs");
        QTest::addColumn<bool>("isInDetails");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("isShown");

        QTest::newRow("another room") << "{'courseId':999}" << false << "" << true;
        QTest::newRow("another space") << "{'groupId':999}" << true << "GetCards" << true;
        // With all three ids at 0 the push concerns the wall as a whole, which is on screen: it is
        // reloaded and no notice is needed.
        QTest::newRow("the wall shown")
            << "{'medId':0,'feedId':0,'pollId':0}" << false << "GetCards" << false;
        QTest::newRow("a card of it") << "{}" << false << "GetCards" << true;
        QTest::newRow("another card") << "{'feedId':999}" << true << "GetCards" << true;
        QTest::newRow("the card shown") << "{}" << true << "Multi_First_getComments" << false;
    }

    void refreshesWhatAPushConcerns()
    {
        QFETCH(QString, differs);
        QFETCH(bool, isInDetails);
        QFETCH(QString, operation);
        demo::DemoService service;
        Client client(service);
        QVERIFY(client.startInRoom());
        const auto room = RoomsModel::selectedRoom();
        const auto card = room->currentGroup()->wallMessages().items().back();
        WallModel::instance().cardsListViewVO()->setSelectedWallMessage(card);
        WallModel::instance().cardsDetailViewVO()->setIsActive(isInDetails);
        QVariantMap target{{"courseId", room->courseId()},
                           {"medId", card->mediaId()},
                           {"feedId", card->feedbackId()},
                           {"pollId", card->poolId()}};
        // Inserting replaces the values of equal keys, so {'feedId':999} changes the card and
        // leaves the room as it is. A groupId is present only in the row that names one.
        target.insert(json(differs).toVariantMap());
        // Without this, a GetCards sent while entering the room could pass for the refresh that
        // the push should cause.
        service.clearRequests();

        emit fake<FakePush>().receivedInForeground(androidPush(QJsonObject::fromVariantMap(target)));

        QTEST(!fake<FakePush>().posted.isEmpty(), "isShown");
        // An empty operation means that the row checks the notice alone.
        QVERIFY(operation.isEmpty()
                || test::waitUntil([&] { return !service.requests(operation).isEmpty(); }));
    }

    void sendsTheTokenAndNeverLogsIt()
    {
        demo::DemoService service;
        Client client(service);
        fake<FakeRuntime>().play("ios");
        client.storeSignIn();
        client.start();

        emit fake<FakePush>().tokenReceived("<abcd1234 ef567890>");
        LoginModel::instance().loginViewVO()->savePushToken();

        QVERIFY(test::waitUntil([&] { return !service.requests("setPushTokenNew").isEmpty(); }));
        QCOMPARE(service.requests("setPushTokenNew").first()["Token"], "abcd1234ef567890");
        QCOMPARE(NotificationController::getSavedTokenInfo(
                     ApplicationModel::instance().userInfo()->kamroClientId()),
                 "abcd1234ef567890");
        // "abcd1234" occurs in the token both as received, with its brackets and space, and as
        // stored, so this search covers either form.
        QVERIFY(client.hasLogged("REFRESH TOKEN ***") && !client.hasLogged("abcd1234"));
    }
};

KAMRO_TEST(NotificationControllerTest)
#include "NotificationControllerTest.moc"
